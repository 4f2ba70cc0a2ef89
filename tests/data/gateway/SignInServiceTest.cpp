/*
 * Exercises signing in and out on top of the real token service, with only the HTTP layer and the
 * clock faked. A sign-in queues a token request; its reply fills the token service, builds the
 * user token and then calls back. Signing out clears the local state first and sends the revoke
 * request afterwards, so the viewer is signed out whatever the gateway answers. The service and
 * the token service share state, which lets tests check one through the other.
 */
#include "GatewayServiceFixture.h"

#include "data/gateway/SignInService.h"

namespace rewinda::data {
namespace {

using testing::GatewayServiceTest;

class SignInServiceTest : public GatewayServiceTest {
protected:
    void SetUp() override {
        GatewayServiceTest::SetUp();
        signIn = MakeService<SignInService>();
    }

    // Builds the failure of a request that did get an HTTP answer, with its status and body. Clone
    // yields an Error that outlives the local exception.
    static Error HttpError(int status, QByteArray body) {
        WebException error(QStringLiteral("The remote server returned an error."),
                           WebExceptionStatus::ProtocolError);
        error.SetStatusCode(status).SetResponseBody(std::move(body));
        return error.Clone();
    }

    // The only owner in these tests, so resetting it destroys the service while requests are
    // pending.
    std::shared_ptr<SignInService> signIn;
};

TEST_F(SignInServiceTest, SignsInWithCredentialsAndBuildsTheUserToken) {
    std::shared_ptr<UserToken> received;
    // Sampled inside the callback: code reacting to the sign-in must already find the service
    // signed in.
    bool signedInBeforeCallback = false;
    signIn->SignIn(
        QStringLiteral("viewer@example.com"), QStringLiteral("secret"),
        [&](const std::shared_ptr<UserToken>& token) {
            received = token;
            signedInBeforeCallback = signIn->IsSignedIn();
        },
        [](const auto&) { FAIL(); });
    // Asking is not enough; the state changes when the reply arrives.
    EXPECT_FALSE(signIn->IsSignedIn());
    GrantToken(
        R"({"access_token": "at", "token_type": "BearerToken", "expires_in": 3600, "refresh_token": "rt",
                   "display_name": "Sam", "user_uuid": "u-1", "refresh_token_expires_in": 86400,
                   "refresh_token_issued_at": 0})");
    ASSERT_TRUE(received);
    EXPECT_TRUE(signedInBeforeCallback);
    EXPECT_EQ(signIn->UserToken(), received);
    EXPECT_EQ(received->DisplayName(), QStringLiteral("Sam"));
    EXPECT_EQ(received->RefreshToken(), QStringLiteral("rt"));
    EXPECT_EQ(received->UserUuid(), QStringLiteral("u-1"));
    // The reply gives 86400 seconds, which is one day.
    EXPECT_EQ(received->RefreshTokenExpiresIn(), TimeSpan::FromDays(1));
    // An issue time of 0 is read as Unix time, hence the epoch.
    EXPECT_EQ(received->RefreshTokenIssuedAt(), DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(SignInServiceTest, MapsEveryKindOfFailureToAnAuthenticationError) {
    // A null `errorCode` stands for an error that carries no code.
    struct Case {
        Error failure;
        int statusCode;
        const char* errorCode;
    };
    // The status code is taken from the JSON body, not from the HTTP status: the 400 reply without
    // a `statusCode` field gives 0. A body that is not JSON, or whose `statusCode` is not a
    // number, gives neither value, and so do failures without any response.
    const Case cases[] = {
        {HttpError(401, R"({"statusCode": 401, "errorCode": "invalid_grant", "errorMessage": "Bad"})"), 401,
         "invalid_grant"},
        {HttpError(400, R"({"errorCode": "locked"})"), 0, "locked"},
        {HttpError(500, "<html>oops</html>"), 0, nullptr},
        {HttpError(401, R"({"statusCode": "many"})"), 0, nullptr},
        {MakeError<WebException>(QStringLiteral("no route"), WebExceptionStatus::ConnectFailure), 0, nullptr},
        {MakeError<InvalidOperationException>(), 0, nullptr},
    };
    for (const Case& c : cases) {
        std::shared_ptr<AuthenticationError> error;
        signIn->SignIn(
            QStringLiteral("a"), QStringLiteral("b"), [](const auto&) { FAIL(); },
            [&](const std::shared_ptr<AuthenticationError>& e) { error = e; });
        // Each failure leaves nothing cached, so every round of the loop queues its own request.
        maker->Take().Fail(c.failure);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->StatusCode(), c.statusCode);
        EXPECT_EQ(error->ErrorCode(), c.errorCode ? QString::fromUtf8(c.errorCode) : QString());
        // The original failure stays attached for callers that need more than the two codes.
        EXPECT_EQ(error->Exception(), c.failure);
        EXPECT_FALSE(signIn->IsSignedIn());
    }
}

TEST_F(SignInServiceTest, RefreshSignInUsesACachedTokenWithoutARequest) {
    // The overload with one string takes a refresh token instead of a user name and password.
    signIn->SignIn(QStringLiteral("rt-1"), [](const auto&) {}, {});
    EXPECT_EQ(maker->calls.front().data, QStringLiteral("refresh_token=rt-1&grant_type=refresh_token"));
    // The reply brings back the same `rt-1`, so the second sign-in finds an unchanged refresh
    // token and a valid cached access token.
    GrantToken();
    bool again = false;
    signIn->SignIn(QStringLiteral("rt-1"), [&](const auto&) { again = true; }, {});
    EXPECT_TRUE(again);
    EXPECT_TRUE(maker->calls.empty());
}

TEST_F(SignInServiceTest, SignOutAfterARotationRevokesTheNewestRefreshToken) {
    signIn->SignIn(QStringLiteral("rt-stored"), [](const auto&) {}, {});
    GrantToken();  // the gateway hands back rt-1 in place of the stored token
    ASSERT_TRUE(signIn->IsSignedIn());
    // Neither continuation is given; the revoke request goes out all the same.
    signIn->SignOut(nullptr, {});
    EXPECT_EQ(maker->Take().data, QStringLiteral("token=rt-1&token_type=refresh_token"));
}

TEST_F(SignInServiceTest, ASignInCompletingAfterTheServiceIsGoneTouchesNothing) {
    bool called = false;
    signIn->SignIn(QStringLiteral("rt-1"), [&](const auto&) { called = true; }, {});
    signIn.reset();
    // The token service outlives the sign-in service and still handles the reply; only the
    // sign-in's own continuation is dropped.
    GrantToken();
    EXPECT_FALSE(called);
}

TEST_F(SignInServiceTest, SignOutIsImmediateAndRevokesTheRefreshToken) {
    signIn->SignIn(QStringLiteral("rt-1"), [](const auto&) {}, {});
    GrantToken();
    // 7200 seconds is twice the granted lifetime of 3600.
    deviceClock->AdvanceMs(7200 *
                           1000LL);  // the access token has expired; the refresh token is still revoked
    signIn->SignOut(nullptr, {});
    EXPECT_FALSE(signIn->IsSignedIn());
    EXPECT_TRUE(tokens->RefreshToken().isNull());
    // One call only: the expired access token is not renewed before the revoke.
    ASSERT_EQ(maker->calls.size(), 1u);
    EXPECT_EQ(maker->calls.front().data, QStringLiteral("token=rt-1&token_type=refresh_token"));
    maker->Take().Reply("{}");  // a null callback does not fail

    // With the refresh token gone, the next token is requested for the application again.
    tokens->GetToken([](const ServiceToken&) {}, {});
    EXPECT_EQ(maker->Take().data, QStringLiteral("grant_type=client_credentials"));

    Error revokeFailure;
    tokens->SetRefreshToken(QStringLiteral("rt-2"));
    // A failed revoke reaches the error continuation but does not undo the sign-out.
    signIn->SignOut([] { FAIL(); }, [&](const Error& e) { revokeFailure = e; });
    maker->Take().Fail(MakeError<WebException>());
    EXPECT_TRUE(revokeFailure);
    EXPECT_FALSE(signIn->IsSignedIn());
}

}  // namespace
}  // namespace rewinda::data
