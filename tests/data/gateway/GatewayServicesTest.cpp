/*
 * Runs the gateway services against canned replies and checks the request each one builds, the
 * model it delivers and the way it reports failure. SetUp caches an application token first, so a
 * request that needs no signed-in viewer reaches the maker at once. Personal lists need a refresh
 * token in the token service, and setting one empties the cache, so their first request is
 * preceded by a new token request. Replies run the continuations synchronously, which is why
 * results are checked right after Reply.
 */
#include "GatewayServiceFixture.h"
#include "support/MessengerRecorder.h"

#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/gateway/BrandHubService.h"
#include "data/gateway/HomePageService.h"
#include "data/gateway/NotSignedInException.h"
#include "data/gateway/RecommendationsService.h"
#include "data/gateway/UserContinueWatchingService.h"
#include "data/gateway/UserFavouritesService.h"
#include "data/gateway/UserHistoryService.h"
#include "data/gateway/UserPlaylistService.h"
#include "data/gateway/UserRemindersService.h"
#include "data/gateway/VaultiaService.h"

namespace rewinda::data {
namespace {

using testing::GatewayServiceTest;

// Each test starts with `at-1` cached and an empty call queue, so `calls.front()` is the test's
// own first request.
class GatewayServicesTest : public GatewayServiceTest {
protected:
    void SetUp() override {
        GatewayServiceTest::SetUp();
        // A cached application token, so gateway requests go out at once.
        tokens->GetToken([](const ServiceToken&) {}, {});
        // The reply carries a refresh token, yet this does not sign a viewer in: personal lists
        // still fail with NotSignedInException until a test sets a refresh token itself.
        GrantToken();
    }
};

TEST_F(GatewayServicesTest, BrandHubBuildsTheDetailAndEncodesTheBrandName) {
    auto hub = MakeService<BrandHubService>();
    std::shared_ptr<BrandDetail> detail;
    // The name holds three characters with a meaning in an address. Unencoded, `/` would split the
    // path, `?` would start a query and `#` a fragment.
    hub->GetBrandDetail(QStringLiteral("odd/name?#"), [&](const auto& d) { detail = d; }, {});
    ASSERT_EQ(maker->calls.size(), 1u);
    EXPECT_EQ(maker->calls.front().method, QStringLiteral("GET"));
    EXPECT_EQ(maker->calls.front().url.toEncoded(), QByteArray("https://gw.example/brands/odd%2Fname%3F%23"));
    maker->Take().Reply(R"({"viewData": {"theme": "gold"}, "brand": {"title": "Odd", "episodes": [
        {"programmeId": "1", "assetInfo": {"streaming": {"href": "https://ais.example/1"}}}]}})");
    ASSERT_TRUE(detail);
    // The reply has no such field; the detail keeps the name it was asked for, in its unencoded
    // form.
    EXPECT_EQ(detail->WebSafeBrandName(), QStringLiteral("odd/name?#"));
    EXPECT_EQ(detail->Model()->Title(), QStringLiteral("Odd"));
    EXPECT_EQ(detail->Episodes().size(), 1);
    // The reply holds nothing for this list, and that reads as empty rather than as a failure.
    EXPECT_TRUE(detail->PeopleAlsoWatched().isEmpty());
    EXPECT_EQ(detail->Theme(), QStringLiteral("gold"));

    // These two throw straight from the call instead of using an error continuation, even with
    // empty arguments.
    EXPECT_THROW(hub->GetBrandFromBrandLink(QUrl(), {}), NotImplementedException);
    EXPECT_THROW(hub->GetAllEpisodesFromEpisode(nullptr, {}), NotImplementedException);
}

TEST_F(GatewayServicesTest, AReplyThatCannotBeMappedIsAnnouncedAndFailsTheCaller) {
    testing::MessengerRecorder recorder;
    recorder.Record<NavigateToErrorMessage>();
    auto hub = MakeService<BrandHubService>();
    Error failure;
    hub->GetBrandDetail(
        QStringLiteral("b"), [](const auto&) { FAIL() << "no half-filled detail"; },
        [&](const Error& e) { failure = e; });
    // Well-formed JSON that does not fit the model. The caller gets a JsonException and the
    // success continuation stays silent.
    maker->Take().Reply(R"({"brand": {"title": "No episodes"}})");
    ASSERT_TRUE(failure);
    EXPECT_NE(ErrorAs<JsonException>(failure), nullptr);
    ASSERT_EQ(recorder.Count<NavigateToErrorMessage>(), 1);
    const auto message = recorder.Messages<NavigateToErrorMessage>().front();
    EXPECT_EQ(message.Data()->WebRequestUri(), QUrl(QStringLiteral("https://gw.example/brands/b")));
    // The announced error and the one handed to the caller compare equal, so both sides see one
    // failure.
    EXPECT_EQ(message.Data()->Exception(), failure);

    // Without an error continuation the failure is only announced (and logged).
    hub->GetBrand(QStringLiteral("b"), [](const auto&) { FAIL(); });
    // `brand` is text where an object is needed. The recorder still holds the first message, hence
    // a count of two.
    maker->Take().Reply(R"({"brand": "text"})");
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 2);
}

TEST_F(GatewayServicesTest, SlicePagesAndWatchNextUseTheirSettings) {
    auto vaultia = MakeService<VaultiaService>();
    // The outer optional tells whether the continuation ran, the inner one whether the reply had
    // slices. A single optional could not tell "never called" from "called with nothing".
    std::optional<std::optional<SliceList>> slices;
    vaultia->GetSlices([&](const std::optional<SliceList>& s) { slices = s; }, {});
    EXPECT_EQ(maker->calls.front().url.toString(), QStringLiteral("https://gw.example/vaultia"));
    maker->Take().Reply(R"({"nothing": []})");
    ASSERT_TRUE(slices.has_value());
    EXPECT_FALSE(slices->has_value());

    auto recommendations = MakeService<RecommendationsService>();
    // Starts at -1 so that an empty list, which would give 0, differs from a continuation that
    // never ran.
    int count = -1;
    recommendations->GetWatchNext(QStringLiteral("1/2#3"),
                                  [&](const auto& list) { count = int(list.size()); });
    // The encoded form is compared because the `/` and `#` of the programme id must stay inside
    // one path segment: `1/2#3` becomes `1%2F2%233`.
    EXPECT_EQ(maker->calls.front().url.toEncoded(), QByteArray("https://gw.example/watch-next/1%2F2%233"));
    maker->Take().Reply(R"({"recommendations": [{"title": "a"}, {"title": "b"}]})");
    EXPECT_EQ(count, 2);
}

TEST_F(GatewayServicesTest, PersonalListOperationsSendTheirRequests) {
    // Going from no refresh token to one empties the cache filled in SetUp, so the Post below has
    // to wait for a new token.
    tokens->SetRefreshToken(QStringLiteral("rt-1"));  // a signed-in viewer
    auto favourites = MakeService<UserFavouritesService>();
    std::shared_ptr<FavouriteItemModel> added;
    favourites->Post(QStringLiteral("harbour-lights"), [&](const auto& item) { added = item; }, {});
    GrantToken();  // the viewer's own token
    // The favourites request is queued only once the token has been granted, so it is now the
    // front call.
    auto post = maker->Take();
    EXPECT_EQ(post.method, QStringLiteral("POST"));
    EXPECT_EQ(post.url.toString(), QStringLiteral("https://gw.example/fav/harbour-lights"));
    // The brand travels in the address; the POST has no body.
    EXPECT_TRUE(post.data.isNull());
    EXPECT_EQ(post.authHeader, QStringLiteral("Bearer at-1"));
    post.Reply(R"({"listName": "L", "brand": {"websafeTitle": "harbour-lights"}, "newEpisodes": []})");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Brand()->BrandWebSafeTitle(), QStringLiteral("harbour-lights"));

    auto history = MakeService<UserHistoryService>();
    bool put = false;
    history->Put(QStringLiteral("1/2"), 125, [&] { put = true; }, {});
    // No token request comes first this time: the token granted for the Post is still cached.
    auto putCall = maker->Take();
    EXPECT_EQ(putCall.method, QStringLiteral("PUT"));
    EXPECT_EQ(putCall.url.toEncoded(), QByteArray("https://gw.example/history/1%2F2?resumeSeconds=125"));
    putCall.Reply("{}");
    EXPECT_TRUE(put);

    bool deleted = false;
    history->DeleteItem(QStringLiteral("1/2"), [&] { deleted = true; }, {});
    auto deleteCall = maker->Take();
    EXPECT_EQ(deleteCall.method, QStringLiteral("DELETE"));
    // This body is not JSON, yet the delete succeeds, so only the success of the request counts.
    deleteCall.Reply("not read");
    EXPECT_TRUE(deleted);

    auto watching = MakeService<UserContinueWatchingService>();
    Error failure;
    watching->Get([](const auto&) { FAIL(); }, [&](const Error& e) { failure = e; });
    // Neither entry is a complete episode. The list fails as a whole and no partial list is
    // delivered.
    maker->Take().Reply(R"({"continueWatching": [{"episode": {}}, {"noEpisode": true}]})");
    EXPECT_NE(ErrorAs<JsonException>(failure), nullptr);
}

TEST_F(GatewayServicesTest, PersonalListsWithNobodySignedInFailWithoutARequest) {
    testing::MessengerRecorder recorder;
    recorder.Record<NavigateToErrorMessage>();
    std::vector<Error> failures;
    const auto fail = [&](const Error& e) { failures.push_back(e); };
    // The services in this test are temporaries that die at the end of each statement, so the
    // failures counted below must arrive inside the calls.
    MakeService<UserFavouritesService>()->Get([](const auto&) { FAIL(); }, fail);
    MakeService<UserHistoryService>()->Put(
        QStringLiteral("1"), 5, [] { FAIL(); }, fail);
    MakeService<UserPlaylistService>()->DeleteAll([] { FAIL(); }, fail);
    MakeService<UserRemindersService>()->Post(
        QStringLiteral("b"), [](const auto&) { FAIL(); }, fail);
    MakeService<UserContinueWatchingService>()->Get([](const auto&) { FAIL(); }, fail);
    EXPECT_TRUE(maker->calls.empty());  // the application's token would only be refused
    ASSERT_EQ(failures.size(), 5u);
    for (const Error& failure : failures) {
        EXPECT_NE(ErrorAs<NotSignedInException>(failure), nullptr);
    }
    // Being signed out is told to the caller only; no error page is announced, unlike a reply that
    // cannot be mapped.
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 0);

    // Services that are not personal still go with the application's token.
    MakeService<HomePageService>()->GetHomePage([](const auto&) {}, {});
    // The token cached in SetUp is used, so the single call is the home page request itself.
    EXPECT_EQ(maker->calls.size(), 1u);
}

TEST_F(GatewayServicesTest, GatewayAddressesThatAreNotSecureAreRefused) {
    VelmoraCmsSettings::SetHomePageUrl(QStringLiteral("http://gw.example/home"));
    // Differs from the fixture's address in the scheme alone. The next SetUp puts the https
    // address back.
    VelmoraCmsSettings::SetFavouritesGetUrl(QStringLiteral("http://gw.example/fav"));
    Error failure;
    MakeService<UserFavouritesService>()->Get([](const auto&) { FAIL(); },
                                              [&](const Error& e) { failure = e; });
    // Nothing reaches the maker, and the error has already arrived when the call returns.
    EXPECT_TRUE(maker->calls.empty());
    EXPECT_NE(ErrorAs<InvalidOperationException>(failure), nullptr);
}

}  // namespace
}  // namespace rewinda::data
