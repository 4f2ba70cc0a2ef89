/*
 * Describes signing a viewer in and out and reading the current sign-in state. Both SignIn forms
 * deliver a user token or an AuthenticationError, whereas SignOut reports failure through the
 * general ErrorCallback.
 */
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/AuthenticationError.h"
#include "data/foundation/models/UserToken.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using UserTokenCallback = std::function<void(const std::shared_ptr<data::UserToken>&)>;
using AuthenticationErrorCallback = std::function<void(const std::shared_ptr<AuthenticationError>&)>;

class ISignInService {
public:
    virtual ~ISignInService() = default;

    virtual bool IsSignedIn() const = 0;
    // Inside this class the method name hides the type UserToken, so the type must be written
    // data::UserToken.
    virtual std::shared_ptr<data::UserToken> UserToken() const = 0;
    virtual void SignIn(const QString& username, const QString& password, UserTokenCallback callback,
                        AuthenticationErrorCallback errorCallback) = 0;
    // Signs in again from a refresh token, with no password needed.
    virtual void SignIn(const QString& refreshToken, UserTokenCallback callback,
                        AuthenticationErrorCallback errorCallback) = 0;
    virtual void SignOut(std::function<void()> callback, ErrorCallback errorCallback) = 0;
};

}  // namespace rewinda::data
