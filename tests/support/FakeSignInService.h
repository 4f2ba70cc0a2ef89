#pragma once

#include <memory>

#include "data/gateway/ISignInService.h"

namespace rewinda::testing {

// A sign-in state the test sets; signing in and out does nothing. Signed out until told otherwise.
class FakeSignInService final : public data::ISignInService {
public:
    bool IsSignedIn() const override { return signedIn; }
    std::shared_ptr<data::UserToken> UserToken() const override { return token; }
    void SignIn(const QString&, const QString&, data::UserTokenCallback,
                data::AuthenticationErrorCallback) override {}
    void SignIn(const QString&, data::UserTokenCallback, data::AuthenticationErrorCallback) override {}
    void SignOut(std::function<void()>, data::ErrorCallback) override {}

    bool signedIn = false;
    std::shared_ptr<data::UserToken> token;
};

}  // namespace rewinda::testing
