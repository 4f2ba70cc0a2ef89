/*
 * Checks the A to Z and catch-up providers from the address they request to the models they
 * deliver. Each test scripts replies on the fake transport or feeds, calls a provider with a
 * callback, then pumps the event loop until the callback has stored its answer. The list of
 * catch-up days is the exception: it is worked out from the clock and delivered before the call
 * returns. Because callbacks write into local variables by reference, a test has to wait for the
 * answer before those go out of scope.
 */
#include <gtest/gtest.h>

#include "ProviderTest.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/providers/CmsAtoZDataProvider.h"
#include "data/cms/providers/CmsCatchUpDataProvider.h"

namespace rewinda::testing {
namespace {

using namespace data;
using H = VelmoraServiceUriHelper;

class AtoZAndCatchUpTest : public ProviderTest {};

TEST_F(AtoZAndCatchUpTest, LetterFeedsByLetter) {
    CmsAtoZDataProvider provider(maker, uriEncoder);
    // An empty feed answers whichever address is asked for, since only the requested paths matter
    // here.
    transport->SetUnscripted(FakeReply::Ok(FeedText({})));
    for (const char* letter : {"All", "0-9", "B"}) {
        provider.GetBrandsForAtoZLetter(QString::fromLatin1(letter), [](const auto&, const auto&) {}, {});
    }
    ASSERT_TRUE(PumpUntil([&] { return transport->Requests().size() == 3; }));
    QStringList paths;
    for (const auto& request : transport->Requests()) {
        paths.append(request.url.path());
    }
    // Letters are lower-cased in the path, All leads to the feed of the letter a, and 0-9 stays as
    // it is. The list also fixes the order in which the requests went out.
    EXPECT_EQ(paths, (QStringList{QStringLiteral("/pmlsd/atoz/a/rewinda.atom"),
                                  QStringLiteral("/pmlsd/atoz/0-9/rewinda.atom"),
                                  QStringLiteral("/pmlsd/atoz/b/rewinda.atom")}));
}

TEST_F(AtoZAndCatchUpTest, LetterListingsAndTheLastPage) {
    CmsAtoZDataProvider provider(maker, uriEncoder);
    // The feed is served under the lower-case letter while the provider is asked for H, so the
    // test also depends on that conversion.
    Serve(H::GetAtoZLetterUri(QStringLiteral("h")), FeedText(R"(
      <entry><title>The Harbour</title><dc:relation.sortLetter>H</dc:relation.sortLetter>
        <link title="Rewinda" href="https://cat.example/pmlsd/the-harbour/rewinda.atom"/></entry>
      <entry><title>Gone</title></entry>)"));
    std::optional<std::pair<BrandByLetterList, QUrl>> page;
    provider.GetBrandsForAtoZLetter(
        QStringLiteral("H"), [&](const auto& brands, const QUrl& next) { page.emplace(brands, next); }, {});
    ASSERT_TRUE(Arrives(page));
    // The entry named Gone has no link to its programmes and is left out.
    ASSERT_EQ(page->first.size(), 1);
    EXPECT_EQ(page->first.front()->Name(), QStringLiteral("The Harbour"));
    // Without a next link in the feed, the callback gets an empty address, which marks the last
    // page.
    EXPECT_TRUE(page->second.isEmpty());
}

// The list is made of 26 letters and 0-9, which is 27, or 28 with All in front. The feed only
// decides which of them have brands, and its ae entry matches no letter and adds nothing.
TEST_F(AtoZAndCatchUpTest, TheIndexAlwaysHasEveryLetter) {
    CmsAtoZDataProvider provider(maker, uriEncoder);
    Serve(H::GetAtoZUri(), FeedText(R"(
      <entry><id>tag:x/atoz/a</id><summary>3</summary></entry>
      <entry><id>tag:x/atoz/c</id><summary>1</summary></entry>
      <entry><id>tag:x/atoz/ae</id><summary>1</summary></entry>)"));
    for (const bool includeAll : {false, true}) {
        std::optional<AtoZLetterList> letters;
        provider.GetAllAtoZLetters([&](const AtoZLetterList& l) { letters = l; }, includeAll);
        ASSERT_TRUE(Arrives(letters));
        ASSERT_EQ(letters->size(), includeAll ? 28 : 27);
        QStringList withBrands;
        for (const auto& letter : *letters) {
            if (letter->HasBrands()) {
                withBrands.append(letter->Name());
            }
        }
        QStringList expected{QStringLiteral("A"), QStringLiteral("C")};
        if (includeAll) {
            expected.prepend(QStringLiteral("All"));
        }
        EXPECT_EQ(withBrands, expected);
        EXPECT_EQ(letters->back()->Name(), QStringLiteral("0-9"));
    }
}

// Both calls are made before the event loop runs, so they are pending together. The differing
// sizes, 27 and 28, show that neither caller gets the other's list.
TEST_F(AtoZAndCatchUpTest, OverlappingIndexRequestsEachGetTheirOwnAnswer) {
    CmsAtoZDataProvider provider(maker, uriEncoder);
    Serve(H::GetAtoZUri(), FeedText({}));
    std::vector<qsizetype> first;
    std::vector<qsizetype> second;
    provider.GetAllAtoZLetters([&](const AtoZLetterList& l) { first.push_back(l.size()); }, false);
    provider.GetAllAtoZLetters([&](const AtoZLetterList& l) { second.push_back(l.size()); }, true);
    ASSERT_TRUE(PumpUntil([&] { return first.size() + second.size() == 2; }));
    // The extra pumping gives a surplus callback time to arrive. Each vector would then hold more
    // than one size and fail the comparison.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(first, (std::vector<qsizetype>{27}));
    EXPECT_EQ(second, (std::vector<qsizetype>{28}));
}

// The days run from newest to oldest with today included, so the last is 29 days back: from 1
// March 2016 that is 1 February, as 2016 is a leap year.
TEST_F(AtoZAndCatchUpTest, ThirtyCatchUpDaysKeepTheTimeOfDay) {
    clock->Set(DateTime(2016, 3, 1, 0, 30, 0, 0, DateTimeKind::Utc));
    CmsCatchUpDataProvider provider(maker, uriEncoder, clock);
    CatchUpDayList days;
    provider.GetAllCatchUpDates([&](const CatchUpDayList& d) { days = d; });
    // There is no pumping before this line, so the callback must have run inside the call.
    ASSERT_EQ(days.size(), 30);
    EXPECT_EQ(days.front()->CatchUpDate(), DateTime(2016, 3, 1, 0, 30, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(days.back()->CatchUpDate(), DateTime(2016, 2, 1, 0, 30, 0, 0, DateTimeKind::Utc));
    for (const auto& day : days) {
        EXPECT_EQ(day->CatchUpDate().TimeOfDay(), TimeSpan(0, 30, 0));
    }
}

TEST_F(AtoZAndCatchUpTest, CatchUpEpisodesOfADay) {
    CmsCatchUpDataProvider provider(maker, uriEncoder, clock);
    auto day = std::make_shared<CatchUpDayModel>();
    day->SetCatchUpDate(DateTime(2016, 1, 5, 22, 10, 0, 0, DateTimeKind::Utc));
    // The day's date becomes the path, with month and day padded to two digits. The time of day,
    // 22:10, plays no part in it.
    const QUrl url(kOrigin + QStringLiteral("/pmlsd/rewinda/episode-list/date/2016/01/05.atom"));
    Serve(url, FeedText("<entry><title>One</title></entry><entry><title>Two</title></entry>"));
    std::optional<EpisodeList> episodes;
    provider.GetAllEpisodes(day, [&](const EpisodeList& e) { episodes = e; }, {});
    ASSERT_TRUE(Arrives(episodes));
    EXPECT_EQ(episodes->size(), 2);
    EXPECT_EQ(transport->RequestsTo(url).size(), 1u);
}

}  // namespace
}  // namespace rewinda::testing
