/*
 * Feeds small hand-written gateway replies to the JSON helpers for a user's lists and for sign-in
 * errors, and checks the models they return. Each test parses a literal with Json() from the
 * fixture and hands the object to a static extract function, so the tests do not build on one
 * another. Two tests pin how present and absent fields are read, one pins which malformed lists
 * are rejected with JsonException, and the last reads the error reply of a sign-in.
 */
#include "GatewayJsonFixture.h"

#include "data/foundation/Exception.h"
#include "data/gateway/SignInJsonHelper.h"
#include "data/gateway/UserContinueWatchingJsonHelper.h"
#include "data/gateway/UserFavouritesJsonHelper.h"
#include "data/gateway/UserHistoryJsonHelper.h"
#include "data/gateway/UserPlaylistJsonHelper.h"
#include "data/gateway/UserRemindersJsonHelper.h"

namespace rewinda::data {
namespace {

using testing::GatewayJsonTest;

class UserListJsonHelperTest : public GatewayJsonTest {};

// What a date comes out as when the reply leaves it out, so an absent date equals a timestamp of
// 0.
const DateTime kEpoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);

TEST_F(UserListJsonHelperTest, ReadsFavouritesWithTheirNewEpisodes) {
    // The second item has no listName, dates or newSeries, so one reply covers both the full and
    // the sparse form of an entry.
    const auto items = UserFavouritesJsonHelper::ExtractFavouritesItems(Json(R"({"listItems": [
        {"listName": "FAVOURITES", "createdDate": 1714564800000, "updatedDate": 1714564801000, "newSeries": true,
         "brand": {"title": "Harbour Lights", "websafeTitle": "harbour-lights", "programmeType": "MSU"},
         "newEpisodes": [{"programmeId": "1/4", "seriesNumber": 1, "episodeNumber": 4},
                         {"programmeId": "1/5", "seriesNumber": 1, "episodeNumber": 5,
                          "assetInfo": {"streaming": {"href": "https://ais.example/1-5"}}}]},
        {"brand": {"title": "Tidewater"}, "newEpisodes": []}]})"));
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->ListName(), QStringLiteral("FAVOURITES"));
    // Timestamps are milliseconds since 1970 in UTC: 1714564800000 is 12:00:00 on 1 May 2024, and
    // the updated date, 1000 ms later, lands on second 1.
    EXPECT_EQ(items[0]->CreatedDate(), DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(items[0]->UpdatedDate(), DateTime(2024, 5, 1, 12, 0, 1, 0, DateTimeKind::Utc));
    EXPECT_TRUE(items[0]->NewSeries());
    EXPECT_EQ(items[0]->Brand()->BrandWebSafeTitle(), QStringLiteral("harbour-lights"));
    ASSERT_EQ(items[0]->NewEpisodes().size(), 2);  // the one without a stream stays
    // The episodes in this reply carry no brand of their own, so the title has to be handed down
    // from the brand of the enclosing item.
    EXPECT_EQ(items[0]->NewEpisodes()[0]->BrandTitle(), QStringLiteral("Harbour Lights"));
    // Built from the web-safe title and the two numbers (harbour-lights, series 1, episode 4);
    // this episode has no assetInfo, so the id does not depend on a stream.
    EXPECT_EQ(items[0]->NewEpisodes()[0]->MediaAssetId(),
              QStringLiteral("https://www.rewinda.tv/en-GB/TVEpisode/harbour-lights-series-1-episode-4"));
    EXPECT_EQ(items[1]->CreatedDate(), kEpoch);
    EXPECT_TRUE(items[1]->NewEpisodes().isEmpty());
}

TEST_F(UserListJsonHelperTest, ReadsHistoryPlaylistRemindersAndContinueWatching) {
    // Here each entry wraps its episode in an "episode" object and the brand sits inside that
    // episode, unlike favourites, where the brand belongs to the item.
    const auto history = UserHistoryJsonHelper::ExtractEpisodes(Json(R"({"history": [
        {"episode": {"programmeId": "1/1", "seriesNumber": 1, "episodeNumber": 1,
                     "brand": {"title": "Harbour Lights", "websafeTitle": "harbour-lights"}}}]})"));
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0]->BrandTitle(), QStringLiteral("Harbour Lights"));

    const auto playlist = UserPlaylistJsonHelper::ExtractPlaylistItems(Json(R"({"playlist": [
        {"createdDate": 1000, "episode": {"programmeId": "2/1", "brand": {"websafeTitle": "tidewater"}}}]})"));
    ASSERT_EQ(playlist.size(), 1);
    EXPECT_EQ(playlist[0]->CreatedDate(), kEpoch.AddSeconds(1));
    EXPECT_EQ(playlist[0]->Episode()->WebSafeBrandNameString(), QStringLiteral("tidewater"));
    // Takes a bare episode object, with neither the "playlist" array nor the "episode" wrapper
    // around it.
    const auto posted =
        UserPlaylistJsonHelper::ExtractEpisode(Json(R"({"programmeId": "2/2", "title": "Posted"})"));
    EXPECT_EQ(posted->ProgrammeId(), QStringLiteral("2/2"));

    const auto reminders = UserRemindersJsonHelper::ExtractRemindersItems(
        Json(R"({"listItems": [{"listName": "REMINDERS", "brand": {"websafeTitle": "low-road"}}]})"));
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders[0]->Brand()->BrandWebSafeTitle(), QStringLiteral("low-road"));
    EXPECT_EQ(reminders[0]->UpdatedDate(), kEpoch);

    const auto watching =
        UserContinueWatchingJsonHelper::ExtractContinueWatchingItems(Json(R"({"continueWatching": [
        {"newEpisode": true, "aboutToExpire": true, "timeUntilExpiry": "2 days",
         "episode": {"programmeId": "3/1", "seriesNumber": 3, "episodeNumber": 1}}]})"));
    ASSERT_EQ(watching.size(), 1);
    EXPECT_TRUE(watching[0]->NewEpisode());
    // The reply has no newSeries, and an absent flag reads as false rather than failing.
    EXPECT_FALSE(watching[0]->NewSeries());
    EXPECT_TRUE(watching[0]->AboutToExpire());
    EXPECT_EQ(watching[0]->TimeUntilExpiry(), QStringLiteral("2 days"));
    // Without a brand the title stays null, which isNull() tells apart from an empty string in the
    // reply.
    EXPECT_TRUE(watching[0]->Episode()->BrandTitle().isNull());
    // The web-safe name is missing too, so nothing stands before "-series-3" and the last path
    // segment starts with a hyphen.
    EXPECT_EQ(watching[0]->Episode()->MediaAssetId(),
              QStringLiteral("https://www.rewinda.tv/en-GB/TVEpisode/-series-3-episode-1"));
}

TEST_F(UserListJsonHelperTest, AWholeListFailsRatherThanLosingItems) {
    using Extract = void (*)(const QJsonObject&);
    // The lambdas below capture nothing and therefore convert to a plain function pointer; they
    // drop the result, which lets helpers with different return types share one table.
    struct Case {
        Extract extract;
        const char* reply;
    };
    // The faults are a missing list, an entry without its required episodes or episode, a null
    // episode, a date given as text, an object where the array belongs, a wrong list name, and the
    // number 1 for a boolean.
    const Case cases[] = {
        {[](const QJsonObject& j) { UserFavouritesJsonHelper::ExtractFavouritesItems(j); }, R"({})"},
        {[](const QJsonObject& j) { UserFavouritesJsonHelper::ExtractFavouritesItems(j); },
         R"({"listItems": [{"brand": {}}]})"},
        {[](const QJsonObject& j) { UserFavouritesJsonHelper::ExtractFavouritesItems(j); },
         R"({"listItems": [{"newEpisodes": [null]}]})"},
        {[](const QJsonObject& j) { UserFavouritesJsonHelper::ExtractFavouritesItems(j); },
         R"({"listItems": [{"newEpisodes": [], "createdDate": "yesterday"}]})"},
        {[](const QJsonObject& j) { UserHistoryJsonHelper::ExtractEpisodes(j); },
         R"({"history": [{"programmeId": "1/1"}]})"},
        {[](const QJsonObject& j) { UserHistoryJsonHelper::ExtractEpisodes(j); }, R"({"history": {}})"},
        {[](const QJsonObject& j) { UserPlaylistJsonHelper::ExtractPlaylistItems(j); },
         R"({"playlist": [{"createdDate": 1}]})"},
        {[](const QJsonObject& j) { UserRemindersJsonHelper::ExtractRemindersItems(j); }, R"({"items": []})"},
        {[](const QJsonObject& j) { UserContinueWatchingJsonHelper::ExtractContinueWatchingItems(j); },
         R"({"continueWatching": [{}]})"},
        {[](const QJsonObject& j) { UserContinueWatchingJsonHelper::ExtractContinueWatchingItems(j); },
         R"({"continueWatching": [{"episode": {}, "newSeries": 1}]})"},
    };
    for (const Case& c : cases) {
        // The reply text is printed on failure, since the loop alone would not tell which case
        // went wrong.
        EXPECT_THROW(c.extract(Json(c.reply)), JsonException) << c.reply;
    }
}

TEST_F(UserListJsonHelperTest, ReadsTheSignInErrorReply) {
    // The extra "more" field is there to show that unknown members are ignored.
    const auto full = SignInJsonHelper::ExtractAuthenticationError(Json(
        R"({"statusCode": 401, "errorCode": "invalid_grant", "errorMessage": "Wrong password", "more": true})"));
    EXPECT_EQ(full->StatusCode(), 401);
    EXPECT_EQ(full->ErrorCode(), QStringLiteral("invalid_grant"));
    EXPECT_EQ(full->ErrorMessage(), QStringLiteral("Wrong password"));
    const auto bare = SignInJsonHelper::ExtractAuthenticationError(Json(R"({"errorCode": "locked"})"));
    // Absent fields do not throw here, unlike in the lists: the status falls back to 0 and the
    // message to a null string.
    EXPECT_EQ(bare->StatusCode(), 0);
    EXPECT_TRUE(bare->ErrorMessage().isNull());
}

}  // namespace
}  // namespace rewinda::data
