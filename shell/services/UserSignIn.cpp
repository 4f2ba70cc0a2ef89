/*
 * Forwards sign-in and sign-out to the gateway service and announces the resulting state. Either
 * kind of sign-in reply becomes one response object, handed to the caller's completion before the
 * event is raised.
 */
#include "shell/services/UserSignIn.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

UserSignIn::UserSignIn(std::shared_ptr<data::ISignInService> signInService)
    : _signInService(std::move(signInService)) {
    data::Ensure::NotNull(QStringLiteral("signInService"), _signInService);
}

void UserSignIn::SignIn(const QString& username, const QString& password, SignInCompletion completion) {
    auto shared = std::make_shared<SignInCompletion>(std::move(completion));
    auto complete = [service = _signInService, changed = _signInChanged,
                     shared](std::shared_ptr<data::UserSignInResponse> response) {
        // Taking the completion out before calling it means it runs at most once, even if the
        // service replies and then throws. An empty completion is skipped.
        if (auto c = std::exchange(*shared, nullptr)) {
            c(std::move(response), {});
        }
        // Raised after a rejected sign-in too, with the state read from the service at that
        // moment.
        changed->Raise(service->IsSignedIn());
    };
    try {
        _signInService->SignIn(
            username, password,
            [complete](const std::shared_ptr<data::UserToken>& token) {
                complete(std::make_shared<data::UserSignInResponse>(token));
            },
            [complete](const std::shared_ptr<data::AuthenticationError>& error) {
                complete(std::make_shared<data::UserSignInResponse>(error));
            });
    } catch (const data::Exception& error) {
        if (auto c = std::exchange(*shared, nullptr)) {
            // A throw reaches the caller as a null response plus the error, and no change is
            // announced.
            c(nullptr, error.Clone());
        }
    }
}

void UserSignIn::SignOut() {
    _signInService->SignOut({}, {});
    _signInChanged->Raise(_signInService->IsSignedIn());
}

}  // namespace rewinda::shell
