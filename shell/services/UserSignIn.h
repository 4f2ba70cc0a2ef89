#pragma once

#include <memory>

#include "data/foundation/net/NetworkCallbacks.h"  // ISignInService.h uses ErrorCallback without it
#include "data/gateway/ISignInService.h"
#include "platform/di/Inject.h"
#include "shell/services/IUserSignIn.h"

namespace rewinda::shell {

// The facade over the gateway's sign-in service; it keeps no sign-in state of its own.
class UserSignIn final : public IUserSignIn {
public:
    using Inject = platform::di::Deps<data::ISignInService>;
    explicit UserSignIn(std::shared_ptr<data::ISignInService> signInService);

    platform::Event<bool>& SignInChanged() override { return *_signInChanged; }
    bool IsSignedIn() const override { return _signInService->IsSignedIn(); }
    void SignIn(const QString& username, const QString& password, SignInCompletion completion) override;
    void SignOut() override;

private:
    std::shared_ptr<data::ISignInService> _signInService;
    // Shared with replies that may arrive after this facade is gone.
    std::shared_ptr<platform::Event<bool>> _signInChanged = std::make_shared<platform::Event<bool>>();
};

}  // namespace rewinda::shell
