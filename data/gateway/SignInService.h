#pragma once

#include <memory>
#include <mutex>

#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/ISignInService.h"

namespace rewinda::data {

// Signs the viewer in with e-mail and password or a stored refresh token, and out again. It sends no
// request of its own: every request is one of the shared token service's. The signed-in viewer is held
// in memory only; remembering the refresh token across launches is the caller's job.
class SignInService final : public ApigeeServiceWithToken, public ISignInService {
public:
    bool IsSignedIn() const override;
    std::shared_ptr<data::UserToken> UserToken() const override;
    void SignIn(const QString& username, const QString& password, UserTokenCallback callback,
                AuthenticationErrorCallback errorCallback) override;
    void SignIn(const QString& refreshToken, UserTokenCallback callback,
                AuthenticationErrorCallback errorCallback) override;
    void SignOut(std::function<void()> callback, ErrorCallback errorCallback) override;

private:
    ServiceTokenCallback Succeeded(UserTokenCallback callback);
    void OnSuccess(const ServiceToken& serviceToken, const UserTokenCallback& callback);
    static void OnError(const Error& ex, const AuthenticationErrorCallback& errorCallback);

    mutable std::mutex _mutex;
    std::shared_ptr<data::UserToken> _userToken;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace rewinda::data
