/*
 * Sends page landing messages and checks the page states that the recording component receives.
 * Two things carry over from one landing to the next: the name of the last reported page, which
 * becomes tavio.previous_page_name, and a pending internal campaign, which the next page able to
 * take one uses up. The order of the landings inside a test therefore matters. Landings of one
 * type that follow each other too quickly are dropped, so the tests move a fake clock between
 * them.
 */
#include "TrackingFixture.h"

#include "shell/messages/GuidanceMessages.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/messages/SearchMessages.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

class NavigationTrackingServiceTest : public TrackingFixture {
protected:
    // Moves past the duplicate window so every landing counts.
    template <typename T>
    void Land(const T& message) {
        // The clock moves before the message goes out, so even the same type twice in a row is
        // reported.
        clock->AdvanceMs(1000);
        Send(message);
    }
    // Only stores a campaign for a later landing and reports no page itself. It leaves the clock
    // alone, and a default argument sends a null extra value.
    void Campaign(QString value, QString extra = {}) {
        shell::InternalCampaignValueMessage message;
        message.SetInternalCampaignValue(std::move(value));
        message.SetExtraInternalCampaignValue(std::move(extra));
        Send(message);
    }
    static shell::BrandHubWatchLandingMessage Watch(QString brand) {
        shell::BrandHubWatchLandingMessage message;
        message.SetBrandName(std::move(brand));
        return message;
    }
    QString Value(const char16_t* key) const { return Data().Value(QStringView(key)); }
};

TEST_F(NavigationTrackingServiceTest, ThePreviousPageFollowsTheReportedPages) {
    Land(shell::HomePageLandingMessage{});
    EXPECT_EQ(component->Last().kind, RecordingAnalytics::Kind::State);
    // Nothing was reported before the first landing, so the key is missing rather than empty.
    EXPECT_FALSE(Data().Contains(u"tavio.previous_page_name"));
    Land(Watch(u"The Big Show"_s));
    EXPECT_EQ(component->Last().name, u"brand_page"_s);
    EXPECT_EQ(Value(u"tavio.previous_page_name"), u"homepage"_s);
    EXPECT_EQ(Value(u"tavio.app_sub_section"), u"watch"_s);
    // The brand passes through the text rules: The Big Show becomes the_big_show.
    EXPECT_EQ(Value(u"tavio.programme_brand"), u"the_big_show"_s);
    EXPECT_FALSE(Data().Contains(u"tavio.internal_campaign"));  // the brand page has no default
    shell::SuccessfullSearchMessage search;                     // searches do not count as pages here
    search.SetPageName(u"search"_s);
    Send(search);
    Land(shell::HomePageLandingMessage{});
    EXPECT_EQ(Value(u"tavio.previous_page_name"), u"brand_page"_s);
}

TEST_F(NavigationTrackingServiceTest, ACampaignIsReportedOnceByThePageThatTakesIt) {
    // The campaign outlives the A-Z landing, which reports its own default header_az, and is then
    // used up by the brand page together with its extra value. The home page after that is back at
    // its default.
    Campaign(u"homepage_drama_p2_l3"_s, u"extra"_s);
    Land(shell::AtoZPageLandingMessage{});  // the A-Z page takes no campaign
    EXPECT_EQ(Value(u"tavio.internal_campaign"), u"header_az"_s);
    Land(Watch(u"x"_s));
    EXPECT_EQ(Value(u"tavio.internal_campaign"), u"homepage_drama_p2_l3"_s);
    EXPECT_EQ(Value(u"tavio.extra_internal_campaign"), u"extra"_s);
    Land(shell::HomePageLandingMessage{});
    EXPECT_EQ(Value(u"tavio.internal_campaign"), u"header_homepage"_s);
    EXPECT_FALSE(Data().Contains(u"tavio.extra_internal_campaign"));
}

TEST_F(NavigationTrackingServiceTest, OnlyTheLastCampaignCountsAndAnEmptyOneFallsBackToTheDefault) {
    // No landing comes between the two, so the second value replaces the first instead of queueing
    // behind it.
    Campaign(u"first"_s);
    Campaign(u"second"_s);
    Land(shell::HomePageLandingMessage{});
    EXPECT_EQ(Value(u"tavio.internal_campaign"), u"second"_s);
    // Two null values count as no campaign, so the page falls back to header_homepage and the
    // extra key is left out.
    Campaign({}, {});
    Land(shell::HomePageLandingMessage{});
    EXPECT_EQ(Value(u"tavio.internal_campaign"), u"header_homepage"_s);
    EXPECT_FALSE(Data().Contains(u"tavio.extra_internal_campaign"));
}

TEST_F(NavigationTrackingServiceTest, EachLandingHasItsPageAndDetails) {
    shell::HomePageLandingMessage home;
    home.SetSegmentId(3);
    shell::BrandHubSeriesLandingMessage series;
    series.SetBrandName(u"Big-Show"_s);
    series.SetSeries(2);
    shell::BrandHubMoreLikeThisLandingMessage more;
    shell::CategoriesPageLandingMessage categories;
    categories.SetCategory(u"Drama & Soaps"_s);
    shell::AtoZPageLandingMessage letter;
    letter.SetLetter(u"0-9"_s);
    shell::VaultiaPageLandingMessage vaultia;
    vaultia.SetSubSection(u"My List"_s);

    // Each landing message is a type of its own and Land is a template, so the table stores a
    // callable per row instead of the message.
    struct Case {
        std::function<void()> land;
        QString page;
        QString subSection;
        QString campaign;
    };
    // An empty column stands for a value the page doesn't report, since looking up a missing key
    // compares equal to an empty string. Details differ in treatment: Drama & Soaps is normalised
    // and prefixed to categories:drama_soaps, series 2 becomes series2, but My List is passed on
    // unchanged. The last row must stay the parental control page, because the check after the
    // loop expects it as the previous page.
    const Case cases[] = {
        {[&] { Land(home); }, u"homepage"_s, {}, u"header_homepage"_s},
        {[&] { Land(series); }, u"brand_page"_s, u"series2"_s, {}},
        {[&] { Land(more); }, u"brand_page"_s, u"more_like_this"_s, {}},
        {[&] { Land(categories); }, u"categories"_s, u"categories:drama_soaps"_s, u"header_categories"_s},
        {[&] { Land(letter); }, u"a_to_z"_s, u"0_9"_s, u"header_az"_s},
        {[&] { Land(vaultia); }, u"vaultia"_s, u"My List"_s, u"header_vaultia"_s},
        {[&] { Land(shell::WelcomePageLandingMessage{}); }, u"welcome_to_rewinda"_s, {}, {}},
        {[&] { Land(shell::CollectionsHubPageLandingMessage{}); },
         u"collections"_s,
         {},
         u"header_box_sets"_s},
        {[&] { Land(shell::HelpViewLandingMessage{}); }, u"help_info"_s, {}, u"header_help_info"_s},
        {[&] { Land(shell::ParentalControlActivatedMessage{}); }, u"pin_setup_confirm"_s, {}, {}},
    };
    for (const auto& c : cases) {
        c.land();
        EXPECT_EQ(component->Last().name, c.page);
        EXPECT_EQ(Value(u"tavio.app_sub_section"), c.subSection) << c.page.toStdString();
        EXPECT_EQ(Value(u"tavio.internal_campaign"), c.campaign) << c.page.toStdString();
    }
    // Lands on the home page a second time to read its segment, where id 3 is reported as t3.
    Land(home);
    EXPECT_EQ(Value(u"tavio.segments"), u"t3"_s);
    EXPECT_EQ(Value(u"tavio.previous_page_name"), u"pin_setup_confirm"_s);
}

TEST_F(NavigationTrackingServiceTest, TheSettingsLandingReportsTwoPages) {
    Land(shell::SettingsPageLandingMessage{});
    // Stops the test here if a call is missing, because the checks below index into the list.
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].name, u"settings"_s);
    EXPECT_EQ(Calls()[0].contextData.Value(u"tavio.internal_campaign"), u"header_settings"_s);
    EXPECT_EQ(Calls()[1].name, u"parental_control"_s);
    // The first page already counts as the previous one for the second, so both must be reported
    // in this order within the one message.
    EXPECT_EQ(Calls()[1].contextData.Value(u"tavio.previous_page_name"), u"settings"_s);
}

TEST_F(NavigationTrackingServiceTest, CatchUpNamesTheDayAndTheChannel) {
    struct Case {
        int daysAgo;
        QString channel;
        QString subSection;
    };
    // The sub-section is the age in days, a colon and the channel. Day 0 and a day in the future
    // (-1) both read today. Channel codes match in either case, as sv and Tn show, and an unknown
    // or null channel becomes unknown.
    const Case cases[] = {{0, u"QZ"_s, u"today:qz"_s},
                          {3, u"xyz"_s, u"3:unknown"_s},
                          {1, u"sv"_s, u"1:sevra"_s},
                          {2, u"Tn"_s, u"2:tunova"_s},
                          {-1, u"All Channels"_s, u"today:all_channels"_s},
                          {5, QString(), u"5:unknown"_s}};
    for (const auto& c : cases) {
        shell::CatchupPageLandingMessage message;
        // late in the day: only the date parts count
        message.SetPeriod(dateTime->serverNow.Date().AddDays(-c.daysAgo).AddHours(23));
        // For 3 days ago this gives 23:00 on that date. Counting elapsed hours would give barely
        // two days for most times of day, while comparing dates gives 3.
        message.SetChannel(c.channel);
        Land(message);
        EXPECT_EQ(component->Last().name, u"catch_up"_s);
        EXPECT_EQ(Value(u"tavio.app_sub_section"), c.subSection);
    }
}

TEST_F(NavigationTrackingServiceTest, ADroppedLandingLeavesThePreviousPageAlone) {
    Land(shell::HomePageLandingMessage{});
    Land(Watch(u"one"_s));
    // The gap of 200 ms lies inside the duplicate window, which the 1000 ms step in Land clears.
    clock->AdvanceMs(200);
    Send(Watch(u"two"_s));  // another brand, same type: dropped
    // The two calls are the home page and the first brand page; the message type alone decides the
    // drop, not the brand.
    EXPECT_EQ(Calls().size(), 2u);
    Land(shell::HelpViewLandingMessage{});
    EXPECT_EQ(Value(u"tavio.previous_page_name"), u"brand_page"_s);
}

}  // namespace
}  // namespace rewinda::testing
