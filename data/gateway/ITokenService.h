#pragma once

#include <QString>

#include <functional>

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/ServiceToken.h"

namespace rewinda::data {

using ServiceTokenCallback = std::function<void(const ServiceToken&)>;

// Gateway tokens for the signed-in viewer, or for the application when nobody is signed in.
class ITokenService {
public:
    virtual ~ITokenService() = default;

    // A cached token is delivered at once, inside the call; otherwise one is requested.
    virtual void GetToken(ServiceTokenCallback successCallback, ErrorCallback onErrorContinueAt) = 0;
    // Password grant; the reply's refresh token becomes the stored one.
    virtual void GetToken(const QString& username, const QString& password,
                          ServiceTokenCallback successCallback, ErrorCallback onErrorContinueAt) = 0;
    virtual QString RefreshToken() const = 0;
    // A different value (null included) empties the token cache; an equal one keeps it.
    virtual void SetRefreshToken(const QString& value) = 0;
    // Revokes the stored refresh token (or the cached token's) and empties the cache at once.
    virtual void RevokeToken(std::function<void()> successCallback, ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
