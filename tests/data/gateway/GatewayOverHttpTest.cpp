/*
 * Runs the favourites service with the real request maker, replacing only the HTTP transport with
 * scripted replies. A fetch first needs a token, then gets the list, and its result returns
 * through the dispatcher, so the test pumps the event loop until a callback arrives. The single
 * test feeds well-formed and malformed lists through this path and then counts the requests and
 * error messages they caused.
 */
#include "GatewayServiceFixture.h"
#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"
#include "support/MessengerRecorder.h"

#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/VelmoraJsonRequestMaker.h"
#include "data/foundation/net/WebExceptionRetryPolicy.h"
#include "data/gateway/UserFavouritesService.h"
#include "platform/system/Dispatcher.h"

namespace rewinda::data {
namespace {

using testing::FakeReply;

// The favourites service over the real request maker and a scripted transport: what reaches the caller
// for each shape of reply.
class GatewayOverHttpTest : public testing::GatewayServiceTest {
protected:
    void SetUp() override {
        GatewayServiceTest::SetUp();
        auto dispatcher = std::make_shared<platform::system::QtDispatcher>();
        transport = std::make_shared<testing::FakeHttpTransport>(dispatcher);
        // Only one token reply is scripted, which fits the later check that all fetches share a
        // single token.
        transport->Script(QUrl(QStringLiteral("https://gw.example/oauth/token")), {FakeReply::Ok(kToken)});
        auto realMaker = std::make_shared<VelmoraJsonRequestMaker>(
            std::make_shared<WebExceptionRetryPolicy>(), transport, dispatcher);
        // The token service and the favourites use the same maker, so both kinds of request end up
        // in the one transport and can be counted there.
        tokens->SetJsonRequestMaker(realMaker);
        tokens->SetRefreshToken(QStringLiteral("rt-0"));  // the lists are a signed-in viewer's
        favourites = std::make_shared<UserFavouritesService>();
        favourites->SetJsonRequestMaker(realMaker);
        favourites->SetTokenService(tokens);
    }

    struct Outcome {
        // Stays empty unless the success callback runs, which keeps a failure apart from a
        // successful list of 0 items.
        std::optional<int> items;
        Error error;
    };
    // The next scripted reply of the favourites address.
    Outcome Fetch() {
        Outcome outcome;
        bool done = false;
        // Both callbacks write to locals of this function, so the wait below has to finish before
        // it returns.
        favourites->Get([&](const auto& list) { outcome.items = int(list.size()), done = true; },
                        [&](const Error& e) { outcome.error = e, done = true; });
        EXPECT_TRUE(testing::PumpUntil([&] { return done; }));
        return outcome;
    }

    std::shared_ptr<testing::FakeHttpTransport> transport;
    std::shared_ptr<UserFavouritesService> favourites;
};

TEST_F(GatewayOverHttpTest, ReplyShapesEitherMapWholeOrFailOnce) {
    testing::MessengerRecorder recorder;
    recorder.Record<NavigateToErrorMessage>();
    struct Case {
        const char* body;
        std::optional<int> items;
    };
    // Unknown keys are tolerated and an empty list is a success with 0 items. A missing listItems,
    // an object in place of the array, a title of the wrong type or an unreadable date fails the
    // whole reply, with no partial list.
    const Case cases[] = {
        {R"({"listItems": [{"brand": {"title": "A", "extra": [1]}, "newEpisodes": [], "unknown": {}}], "more": 1})",
         1},
        {R"({"listItems": []})", 0},
        {R"({"items": []})", std::nullopt},
        {R"({"listItems": {"brand": {}}})", std::nullopt},
        {R"({"listItems": [{"brand": {"title": ["x"]}, "newEpisodes": []}]})", std::nullopt},
        {R"({"listItems": [{"brand": {}, "newEpisodes": [], "createdDate": "today"}]})", std::nullopt},
    };
    std::vector<FakeReply> replies;
    for (const Case& c : cases) {
        replies.push_back(FakeReply::Ok(c.body));
    }
    transport->Script(QUrl(QStringLiteral("https://gw.example/fav")), std::move(replies));
    int failures = 0;
    for (const Case& c : cases) {
        const Outcome outcome = Fetch();
        EXPECT_EQ(outcome.items, c.items) << c.body;
        EXPECT_EQ(outcome.error != nullptr, !c.items.has_value()) << c.body;
        // Four of the six cases expect a failure, so the recorder should have seen four messages,
        // one for each.
        failures += c.items ? 0 : 1;
    }
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), failures);
    // One token for the whole run, and one GET per fetch: a reply that cannot be mapped is not retried.
    EXPECT_EQ(transport->RequestsTo(QUrl(QStringLiteral("https://gw.example/oauth/token"))).size(), 1u);
    const auto gets = transport->RequestsTo(QUrl(QStringLiteral("https://gw.example/fav")));
    ASSERT_EQ(gets.size(), std::size(cases));
    EXPECT_EQ(platform::net::FindHeader(gets.front().headers, u"Authorization"),
              QStringLiteral("Bearer at-1"));
    EXPECT_TRUE(platform::net::FindHeader(gets.front().headers, u"User-Agent").isNull());
}

}  // namespace
}  // namespace rewinda::data
