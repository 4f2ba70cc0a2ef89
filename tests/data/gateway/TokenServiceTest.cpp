/*
 * Covers the life of a token: which grant is requested, how long the result is cached, when a
 * refresh token replaces the stored one and what a revoke sends. The maker holds requests until
 * the test answers them, so replies can be delayed, reordered or dropped to reach the races
 * between a pending request and a sign-in, a sign-out or the end of the service. Time moves only
 * through the fixture's clock. The last tests go through HomePageService to show how a gateway
 * call depends on the token.
 */
#include "GatewayServiceFixture.h"

#include "data/foundation/Exception.h"
#include "data/gateway/HomePageService.h"

namespace rewinda::data {
namespace {

using testing::GatewayServiceTest;

// Adds a shorthand for asking, used to tell a cached token (returned at once) from one that needs
// a request (null).
class TokenServiceTest : public GatewayServiceTest {
protected:
    // Asks for a token and returns the access token delivered so far (null while none was). A token
    // granted later still lands in `asked`, which outlives the call.
    QString Ask() {
        // Cleared first, so a value from an earlier call cannot pass for a new delivery.
        asked = QString();
        tokens->GetToken([this](const ServiceToken& token) { asked = token.AccessToken(); },
                         [](const Error&) {});
        return asked;
    }

    QString asked;
};

TEST_F(TokenServiceTest, CachesATokenUntilTwentySecondsBeforeItExpires) {
    EXPECT_TRUE(Ask().isNull());
    ASSERT_EQ(maker->calls.size(), 1u);
    // A copy; the request stays in the queue for GrantToken to answer.
    const auto request = maker->calls.front();
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_EQ(request.data, QStringLiteral("grant_type=client_credentials"));
    EXPECT_EQ(request.authHeader, QStringLiteral("Basic YXBwOnNlY3JldA=="));
    // Token requests leave this flag off, while the home page request further down has it on.
    EXPECT_FALSE(request.navigate);
    GrantToken();

    // 3579 seconds after the grant, one second inside the limit of 3600 - 20 = 3580.
    deviceClock->AdvanceMs((3600 - 20 - 1) * 1000LL);
    EXPECT_EQ(Ask(), QStringLiteral("at-1"));  // delivered inside the call
    EXPECT_TRUE(maker->calls.empty());
    // Now exactly 3580 seconds: the limit itself already counts as expired, so a new request goes
    // out.
    deviceClock->AdvanceMs(1000);
    EXPECT_TRUE(Ask().isNull());
    EXPECT_EQ(maker->calls.size(), 1u);
}

TEST_F(TokenServiceTest, ChoosesTheGrantFromTheStoredRefreshToken) {
    // `&` and `=` would otherwise split the form body, so they must arrive as %26 and %3D.
    tokens->SetRefreshToken(QStringLiteral("r&t=1"));
    Ask();
    EXPECT_EQ(maker->Take().data, QStringLiteral("refresh_token=r%26t%3D1&grant_type=refresh_token"));
    // Empty is not null: an empty refresh token still chooses the refresh grant. Only a null
    // string leads to the application's grant.
    tokens->SetRefreshToken(QStringLiteral(""));
    Ask();
    // Taking the request without a reply leaves the cache empty, so the next Ask has to send one
    // again.
    EXPECT_EQ(maker->Take().data, QStringLiteral("refresh_token=&grant_type=refresh_token"));
    tokens->SetRefreshToken(QString());
    Ask();
    EXPECT_EQ(maker->Take().data, QStringLiteral("grant_type=client_credentials"));
}

TEST_F(TokenServiceTest, ChangingTheRefreshTokenEmptiesTheCacheAndKeepingItDoesNot) {
    tokens->SetRefreshToken(QStringLiteral("rt-1"));
    Ask();
    GrantToken();
    // Setting the same value is no change, and the cached token survives.
    tokens->SetRefreshToken(QStringLiteral("rt-1"));
    EXPECT_EQ(Ask(), QStringLiteral("at-1"));
    tokens->SetRefreshToken(QString());
    // The cached token belonged to the viewer, so it must not be served once the refresh token is
    // gone.
    EXPECT_TRUE(Ask().isNull());
    EXPECT_EQ(maker->calls.size(), 1u);
}

TEST_F(TokenServiceTest, PasswordGrantEncodesTheFormAndStoresTheRefreshToken) {
    QString delivered;
    tokens->GetToken(QStringLiteral("viewer+1@example.com"), QStringLiteral("p&ss=w%rd ok"),
                     [&](const ServiceToken& token) { delivered = token.RefreshToken(); }, {});
    // A space becomes %20 rather than `+`, and a literal `+` becomes %2B, so the two cannot be
    // confused. `%` itself becomes %25.
    EXPECT_EQ(maker->calls.front().data,
              QStringLiteral(
                  "username=viewer%2B1%40example.com&password=p%26ss%3Dw%25rd%20ok&grant_type=password"));
    GrantToken();
    EXPECT_EQ(delivered, QStringLiteral("rt-1"));
    EXPECT_EQ(tokens->RefreshToken(), QStringLiteral("rt-1"));

    // The access token has run out; the renewal uses the refresh token stored by the password
    // grant and needs no password.
    deviceClock->AdvanceMs(3600 * 1000LL);
    Ask();
    EXPECT_EQ(maker->Take().data, QStringLiteral("refresh_token=rt-1&grant_type=refresh_token"));
}

TEST_F(TokenServiceTest, AnApplicationTokenArrivingAfterASignInIsNotCached) {
    // A page asked for the application's token; the viewer signs in before that reply arrives.
    Ask();
    tokens->GetToken(QStringLiteral("viewer@example.com"), QStringLiteral("secret"),
                     [](const ServiceToken&) {}, {});
    // The sign-in does not wait for the pending application request; both are in flight.
    ASSERT_EQ(maker->calls.size(), 2u);
    // Held back so that the older request is answered last.
    auto application = maker->Take();
    maker->Take().Reply(
        R"({"access_token": "viewer", "token_type": "BearerToken", "expires_in": 3600, "refresh_token": "rt-v"})");
    // This reply belongs to a request made before the sign-in. Caching it would replace the
    // viewer's token with the application's.
    application.Reply(R"({"access_token": "app", "token_type": "BearerToken", "expires_in": 3600})");
    EXPECT_EQ(asked, QStringLiteral("app")) << "the page that asked still gets its answer";
    EXPECT_EQ(Ask(), QStringLiteral("viewer")) << "later requests go out with the viewer's token";
}

TEST_F(TokenServiceTest, ShortLivedAndUnreadableTokensAreNotCached) {
    EXPECT_TRUE(Ask().isNull());
    // 20 seconds minus the 20-second margin leaves nothing, so the token is delivered but not
    // kept.
    GrantToken(R"({"access_token": "brief", "token_type": "BearerToken", "expires_in": 20})");
    EXPECT_TRUE(Ask().isNull());
    Error failure;
    tokens->GetToken([](const ServiceToken&) { FAIL() << "an unreadable reply is no token"; },
                     [&](const Error& error) { failure = error; });
    // Drops the request left over from the second Ask, so that Take below answers the caller that
    // records the failure.
    maker->calls.pop_front();
    maker->Take().Reply(R"({"access_token": "x", "expires_in": "soon"})");
    ASSERT_TRUE(failure);
    EXPECT_NE(ErrorAs<JsonException>(failure), nullptr);
}

TEST_F(TokenServiceTest, RevokeSendsTheStoredRefreshTokenAndEmptiesTheCacheAtOnce) {
    tokens->SetRefreshToken(QStringLiteral("rt-9"));
    bool revoked = false;
    tokens->RevokeToken([&] { revoked = true; }, {});  // nothing cached: the stored token is still revoked
    ASSERT_EQ(maker->calls.size(), 1u);
    EXPECT_EQ(maker->calls.front().url.toString(), QStringLiteral("https://gw.example/oauth/revoke"));
    EXPECT_EQ(maker->calls.front().data, QStringLiteral("token=rt-9&token_type=refresh_token"));
    EXPECT_EQ(maker->calls.front().authHeader, QStringLiteral("Basic YXBwOnNlY3JldA=="));
    maker->Take().Reply("{}");
    EXPECT_TRUE(revoked);

    // Back to nobody signed in, so the next token is the application's.
    tokens->SetRefreshToken(QString());
    Ask();
    GrantToken(
        R"({"access_token": "app", "token_type": "BearerToken", "expires_in": 3600, "refresh_token": "rt-c"})");
    // No refresh token is stored now, so the revoke falls back on `rt-c` from the cached token.
    // Empty continuations are allowed.
    tokens->RevokeToken({}, {});
    EXPECT_EQ(maker->Take().data, QStringLiteral("token=rt-c&token_type=refresh_token"));
    // The revoke request was never answered, which shows that the cache is emptied when it is
    // sent, not when it succeeds.
    EXPECT_TRUE(Ask().isNull());
}

TEST_F(TokenServiceTest, ARotatedRefreshTokenReplacesTheStoredOneSoSignOutRevokesTheValidOne) {
    tokens->SetRefreshToken(QStringLiteral("rt-old"));
    Ask();
    // The gateway may return a new refresh token with each refresh. The stored one has to follow,
    // or a later revoke would name `rt-old`.
    GrantToken(
        R"({"access_token": "at-2", "token_type": "BearerToken", "expires_in": 3600, "refresh_token": "rt-new"})");
    EXPECT_EQ(tokens->RefreshToken(), QStringLiteral("rt-new"));
    EXPECT_EQ(Ask(), QStringLiteral("at-2"));  // the rotation keeps the cached token
    tokens->RevokeToken({}, {});
    EXPECT_EQ(maker->Take().data, QStringLiteral("token=rt-new&token_type=refresh_token"));

    // A reply that lands after sign-out does not sign the viewer back in.
    tokens->SetRefreshToken(QStringLiteral("rt-a"));
    Ask();
    // The viewer signs out while the refresh is still pending, so the stored token no longer
    // matches the one the request was made with.
    tokens->SetRefreshToken(QString());
    GrantToken(
        R"({"access_token": "at-3", "token_type": "BearerToken", "expires_in": 3600, "refresh_token": "rt-b"})");
    EXPECT_TRUE(tokens->RefreshToken().isNull());
}

TEST_F(TokenServiceTest, AReplyAfterTheServiceIsGoneIsDropped) {
    bool delivered = false;
    // One request for each overload, since both have to cope with the service ending first.
    tokens->GetToken([&](const ServiceToken&) { delivered = true; }, {});
    tokens->GetToken(QStringLiteral("u"), QStringLiteral("p"), [&](const ServiceToken&) { delivered = true; },
                     {});
    // No gateway service was made in this test, so this releases the last owner.
    tokens.reset();
    while (!maker->calls.empty()) {
        maker->Take().Reply(kToken);
    }
    EXPECT_FALSE(delivered);
}

TEST_F(TokenServiceTest, RevokeWithNothingToRevokeSendsNothingAndDoesNotLeaveTheCallerWaiting) {
    bool done = false;
    // Success is reported inside the call, because no reply will ever come to trigger it.
    tokens->RevokeToken([&] { done = true; }, [](const Error&) { FAIL(); });
    EXPECT_TRUE(maker->calls.empty());
    EXPECT_TRUE(done);
}

TEST_F(TokenServiceTest, CredentialsGoOnlyToHttpsOrLoopback) {
    struct Case {
        const char* url;
        bool sent;
    };
    // Plain http passes only for the loopback hosts, by IPv4 address, IPv6 address or name, and a
    // port makes no difference. Another scheme such as ftp is refused like remote http.
    const Case cases[] = {
        {"http://gw.example/oauth/token", false},
        {"ftp://gw.example/oauth/token", false},
        {"http://127.0.0.1:8080/gateway/oauth/token", true},
        {"http://localhost:8080/gateway/oauth/token", true},
        {"http://[::1]:8080/gateway/oauth/token", true},
        {"https://gw.example/oauth/token", true},
    };
    for (const Case& c : cases) {
        VelmoraCmsSettings::SetApigeeTokenRequestUrl(QString::fromUtf8(c.url));
        // Requests that were sent are never answered, so leftovers from the previous case would
        // spoil the count.
        maker->calls.clear();
        Error failure;
        tokens->GetToken(
            QStringLiteral("a"), QStringLiteral("b"), [](const ServiceToken&) {},
            [&](const Error& error) { failure = error; });
        EXPECT_EQ(maker->calls.size(), c.sent ? 1u : 0u) << c.url;
        // A refusal is reported inside the call. A request that was sent has no reply yet, so its
        // failure is still null.
        EXPECT_EQ(failure == nullptr, c.sent) << c.url;
    }
}

TEST_F(TokenServiceTest, GatewayRequestsCarryTheBearerHeaderOrFailBeforeTheyAreSent) {
    auto home = MakeService<HomePageService>();
    // Nothing is cached yet: the token request goes first and the page request follows once it is
    // granted.
    home->GetHomePage([](const auto&) {}, {});
    GrantToken();
    ASSERT_EQ(maker->calls.size(), 1u);
    // The reply's token type `BearerToken` turns into the header prefix `Bearer`.
    EXPECT_EQ(maker->calls.front().authHeader, QStringLiteral("Bearer at-1"));
    EXPECT_TRUE(maker->calls.front().navigate);
    maker->calls.clear();

    // Changing the refresh token empties the cache, so the next page request asks for a token
    // again and can be given one of another type.
    tokens->SetRefreshToken(QStringLiteral("other"));
    std::vector<Error> failures;
    home->GetHomePage([](const auto&) { FAIL(); }, [&](const Error& error) { failures.push_back(error); });
    // `bearer` does not match `BearerToken`, so no header can be built and the page request fails
    // before it is sent.
    GrantToken(R"({"access_token": "at-2", "token_type": "bearer", "expires_in": 3600})");
    // The second call fails without a new token request, so the token is cached even though its
    // type is unknown.
    home->GetHomePage([](const auto&) { FAIL(); }, [&](const Error& error) { failures.push_back(error); });
    EXPECT_TRUE(maker->calls.empty());
    ASSERT_EQ(failures.size(), 2u);
    for (const Error& failure : failures) {
        const auto* argument = ErrorAs<ArgumentException>(failure);
        ASSERT_NE(argument, nullptr);
        EXPECT_EQ(argument->Message(), QStringLiteral("Unknown token type bearer"));
        EXPECT_EQ(argument->ParamName(), QStringLiteral("TokenType"));
    }
}

TEST_F(TokenServiceTest, AGatewayCallerHearsWhenNoTokenCanBeObtained) {
    auto home = MakeService<HomePageService>();
    Error failure;
    home->GetHomePage([](const auto&) { FAIL(); }, [&](const Error& error) { failure = error; });
    const auto refused =
        MakeError<WebException>(QStringLiteral("refused"), WebExceptionStatus::ProtocolError);
    maker->Take().Fail(refused);
    // The token failure is passed on as it is, so the page's caller can see why its request was
    // never made.
    EXPECT_EQ(failure, refused);
    EXPECT_TRUE(maker->calls.empty());
}

}  // namespace
}  // namespace rewinda::data
