/*
 * Checks the behaviour shared by all trackers: dropping repeated messages, starting and stopping
 * the listeners, and keeping failures away from the sender. The fixture tests send messages and
 * compare the recorded names in order, moving the fake clock to step in or out of the half-second
 * window. The plain tests at the end build the Adobe service and the message cache directly,
 * without a messenger.
 */
#include "TrackingFixture.h"

#include "shell/messages/PageLandingMessages.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/messages/SearchMessages.h"
#include "shell/messages/SignInMessages.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

class TrackingServiceTest : public TrackingFixture {
protected:
    void Home() { Send(shell::HomePageLandingMessage{}); }
    // A programme id is all a pause report needs when there is no asset, so nothing else is set.
    std::shared_ptr<data::EpisodeModel> episode = [] {
        auto e = std::make_shared<data::EpisodeModel>();
        e->SetProgrammeId(u"53880-001"_s);
        return e;
    }();
};

TEST_F(TrackingServiceTest, ALandingWithinHalfASecondOfOneOfItsTypeIsDropped) {
    Home();
    clock->AdvanceMs(300);
    Home();
    EXPECT_EQ(component->Names(), std::vector<QString>{u"homepage"_s});
}

// The sends fall at 0, 400, 800, 1200 and 1600 ms. Were the window counted from the first one
// only, the third at 800 ms would be reported.
TEST_F(TrackingServiceTest, EachDroppedMessageRenewsTheWindow) {
    for (int i = 0; i < 5; ++i) {
        Home();
        clock->AdvanceMs(400);
    }
    EXPECT_EQ(Calls().size(), 1u);
    clock->AdvanceMs(101);  // 501 ms after the last one
    Home();
    EXPECT_EQ(Calls().size(), 2u);
}

// The limit is inclusive: 500 ms is still a repeat, 501 ms is not.
TEST_F(TrackingServiceTest, AnEntryExactlyHalfASecondOldStillCounts) {
    Home();
    clock->AdvanceMs(500);
    Home();
    EXPECT_EQ(Calls().size(), 1u);
}

// All four messages fall within 200 ms and all are reported, so the filter goes by message type
// and not by time alone.
TEST_F(TrackingServiceTest, DifferentTypesAndDifferentServicesDoNotFilterEachOther) {
    Home();
    clock->AdvanceMs(100);
    Send(shell::WelcomePageLandingMessage{});
    shell::SignedInMessage signedIn;
    signedIn.SetMainAppSection(u"settings"_s);
    Send(signedIn);
    clock->AdvanceMs(100);
    Send(shell::HelpViewLandingMessage{});
    EXPECT_EQ(component->Names(),
              (std::vector<QString>{u"homepage"_s, u"welcome_to_rewinda"_s,
                                    u"tavio.action.successful_sign_in"_s, u"help_info"_s}));
}

// The pauses are 100 ms apart and the searches not at all, yet every one is reported.
TEST_F(TrackingServiceTest, PlayerAndSearchMessagesAreNeverDropped) {
    shell::PlayerPauseMessage pause;
    pause.SetEpisode(episode);
    Send(pause);
    clock->AdvanceMs(100);
    Send(pause);
    shell::UnsuccessfullSearchMessage search;
    search.SetPageName(u"search"_s);
    Send(search);
    Send(search);
    EXPECT_EQ(component->Names(),
              (std::vector<QString>{u"tavio.action.video_pause"_s, u"tavio.action.video_pause"_s, u"search"_s,
                                    u"search"_s}));
}

TEST_F(TrackingServiceTest, InitializingTwiceStillHandlesEachMessageOnce) {
    tracking->Initialize();
    EXPECT_TRUE(tracking->IsInitialized());
    Send(shell::SettingsPageLandingMessage{});
    // A single settings landing makes two reports, so two names mean it was handled once.
    EXPECT_EQ(component->Names(), (std::vector<QString>{u"settings"_s, u"parental_control"_s}));
}

TEST_F(TrackingServiceTest, NothingListensBeforeInitialize) {
    auto fresh = std::make_unique<analytics::TrackingService>(
        deviceInfo, deviceId, connection, adobe, extractor, dateTime, signIn,
        analytics::TrackingEnvironment{messenger, clock});
    // The fixture's own service is already listening on the same messenger and would report the
    // landing. It has to go, so that only the uninitialized one remains.
    tracking.reset();
    Home();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TrackingServiceTest, AFailingHandlerDropsOnlyThatReport) {
    shell::PlayerPauseMessage withoutEpisode;  // the handler throws on the missing episode
    Send(withoutEpisode);
    EXPECT_TRUE(Calls().empty());

    shell::PlayerPauseMessage pause;
    pause.SetEpisode(episode);
    Send(pause);
    EXPECT_EQ(component->Names(), std::vector<QString>{u"tavio.action.video_pause"_s});
}

// The recorder notes a call before throwing, hence two calls. The app launch leaves the remembered
// name alone, so it is still the homepage.
TEST_F(TrackingServiceTest, AThrowingComponentNeverReachesTheSender) {
    component->SetThrowing(true);
    EXPECT_NO_THROW(Home());
    EXPECT_NO_THROW(Send(shell::AppLaunchedMessage{}));
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(adobe->LatestActionOrState(), u"homepage"_s);
}

TEST_F(TrackingServiceTest, DestroyingTheServiceStopsEveryListener) {
    tracking.reset();
    Home();
    Send(shell::AppLaunchedMessage{});
    Send(shell::InternalCampaignValueMessage{});
    EXPECT_TRUE(Calls().empty());
    // Asks the messenger itself, since an empty call list would not reveal a listener that stayed
    // registered without reporting.
    EXPECT_FALSE(messenger->HasRegistrations<shell::HomePageLandingMessage>());
    EXPECT_FALSE(messenger->HasRegistrations<shell::InternalCampaignValueMessage>());
}

TEST(AdobeAnalyticsService, RemembersTheLatestNameEvenWhenTheComponentThrows) {
    auto component = std::make_shared<RecordingAnalytics>();
    component->SetThrowing(true);
    analytics::AdobeAnalyticsService service(component);
    // Null, and not merely empty, marks that nothing has been reported yet.
    EXPECT_TRUE(service.LatestActionOrState().isNull());
    EXPECT_NO_THROW(service.TrackAction(u"tavio.action.successful_sign_in"_s, {}));
    EXPECT_EQ(service.LatestActionOrState(), u"tavio.action.successful_sign_in"_s);
    EXPECT_NO_THROW(service.PauseCollectingLifecycleData());
    EXPECT_EQ(service.LatestActionOrState(), u"tavio.action.successful_sign_in"_s);  // lifecycle is no report
}

// The name is remembered even with nowhere to send it, so the last tracked one, a, replaces
// homepage.
TEST(AdobeAnalyticsService, WithoutAComponentEveryOperationReturns) {
    analytics::AdobeAnalyticsService service;
    EXPECT_NO_THROW(service.TrackState(u"homepage"_s, {}));
    EXPECT_NO_THROW(service.TrackAction(u"a"_s, {}));
    EXPECT_NO_THROW(service.CollectLifecycleData());
    EXPECT_NO_THROW(service.PauseCollectingLifecycleData());
    EXPECT_EQ(service.LatestActionOrState(), u"a"_s);
}

// The virtual destructor makes the type polymorphic, so a Derived can be recognised as a Base at
// run time.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other {};

TEST(MessageCache, CountsADerivedMessageAsItsBaseType) {
    auto clock = std::make_shared<FakeClock>();
    analytics::MessageCache cache(clock);
    EXPECT_FALSE(cache.IsDuplicate(Derived{}));
    EXPECT_TRUE(cache.IsDuplicate(Base{}));  // a Derived was seen
    EXPECT_FALSE(cache.IsDuplicate(Other{}));
    clock->AdvanceMs(501);
    EXPECT_FALSE(cache.IsDuplicate(Derived{}));  // the Base and Other entries expired; Derived is new
    // One entry is left, so expired entries are removed and not just ignored.
    EXPECT_EQ(cache.CachedCount(), 1u);
}

}  // namespace
}  // namespace rewinda::testing
