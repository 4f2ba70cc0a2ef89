/*
 * Checks how UserSignIn turns the separate success and refusal callbacks of a sign-in service into
 * one completion, and how it announces the state after a sign-in or sign-out.
 * ScriptedSignInService answers inside the call, so results can be read as soon as the facade
 * returns.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"
#include "shell/services/UserSignIn.h"

using namespace rewinda;
using namespace rewinda::shell;

namespace {

class ScriptedSignInService final : public rewinda::data::ISignInService {
public:
    bool signedIn = false;
    bool accept = false;
    int signOuts = 0;
    bool IsSignedIn() const override { return signedIn; }
    std::shared_ptr<rewinda::data::UserToken> UserToken() const override { return {}; }
    void SignIn(const QString&, const QString&, rewinda::data::UserTokenCallback callback,
                rewinda::data::AuthenticationErrorCallback errorCallback) override {
        if (accept) {
            // Set before the callback, so that anyone who asks IsSignedIn while being told of the
            // success already gets true.
            signedIn = true;
            callback(std::make_shared<rewinda::data::UserToken>());
        } else {
            errorCallback(std::make_shared<rewinda::data::AuthenticationError>());
        }
    }
    void SignIn(const QString&, rewinda::data::UserTokenCallback,
                rewinda::data::AuthenticationErrorCallback) override {}
    // Drops both callbacks without calling them, so the announcement expected after a sign-out
    // cannot depend on the service confirming it.
    void SignOut(std::function<void()>, rewinda::data::ErrorCallback) override {
        ++signOuts;
        signedIn = false;
    }
};

}  // namespace

TEST(UserSignInTest, ARefusalCompletesWithTheErrorAndAnnouncesTheState) {
    auto service = std::make_shared<ScriptedSignInService>();
    UserSignIn facade(service);
    std::vector<bool> changes;
    facade.SignInChanged().Subscribe([&](bool value) { changes.push_back(value); });

    std::shared_ptr<rewinda::data::UserSignInResponse> response;
    rewinda::data::Error failure;
    facade.SignIn(QStringLiteral("a@b.c"), QStringLiteral("pw"), [&](auto r, auto e) {
        response = r;
        failure = e;
    });
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->Error());
    EXPECT_FALSE(response->SuccessToken());
    // A refusal is a normal answer carried inside the response; the separate failure argument
    // stays empty.
    EXPECT_FALSE(failure);

    service->accept = true;
    facade.SignIn(QStringLiteral("a@b.c"), QStringLiteral("pw"), [&](auto r, auto) { response = r; });
    EXPECT_TRUE(response->SuccessToken());
    EXPECT_TRUE(facade.IsSignedIn());

    facade.SignOut();
    EXPECT_EQ(service->signOuts, 1);
    // One entry for each operation: the refusal announces false although the state did not change,
    // then come the accepted sign-in and the sign-out.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
}

TEST(UserSignInTest, RequiresTheSignInService) {
    try {
        UserSignIn facade(nullptr);
        FAIL();
    } catch (const rewinda::data::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), QStringLiteral("signInService"));
    }
}
