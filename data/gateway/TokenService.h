#pragma once

#include <cstdint>

#include <QJsonObject>
#include <QString>

#include <memory>
#include <mutex>

#include "data/foundation/SingleItemCache.h"
#include "data/gateway/ApigeeService.h"
#include "data/gateway/ITokenService.h"

namespace rewinda::data {

// Obtains gateway tokens (password, refresh-token and client-credentials grants), caches the current
// one until shortly before it expires, keeps the signed-in viewer's refresh token and revokes it at
// sign-out. A refresh grant's reply that carries a new refresh token replaces the stored one. One instance
// serves every gateway client. The cache and the refresh token are guarded, as
// completions and callers may run on different threads.
class TokenService final : public ApigeeService, public ITokenService {
public:
    static constexpr int TokenExpiryAdjustment = 20;

    explicit TokenService(std::shared_ptr<const platform::system::Clock> clock =
                              std::make_shared<platform::system::SystemClock>());

    void GetToken(ServiceTokenCallback successCallback, ErrorCallback onErrorContinueAt) override;
    void GetToken(const QString& username, const QString& password, ServiceTokenCallback successCallback,
                  ErrorCallback onErrorContinueAt) override;
    QString RefreshToken() const override;
    void SetRefreshToken(const QString& value) override;
    void RevokeToken(std::function<void()> successCallback, ErrorCallback onErrorContinueAt) override;

    // The token endpoint's reply as a token; fails with JsonException on a value of the wrong type.
    static ServiceToken ParseServiceToken(const QJsonObject& json);

private:
    void MAkeTokenRequest(const QString& data, ServiceTokenCallback successCallback,
                          ErrorCallback onErrorContinueAt);
    void MakeRevokeRequest(const QString& data, std::function<void()> successCallback,
                           ErrorCallback onErrorContinueAt);
    // Posts a form to a token endpoint with the application's Authorization header.
    void PostToTokenEndpoint(const QString& endpoint, const QString& data, JsonResultCallback onReply,
                             ErrorCallback onErrorContinueAt);
    void ClearCache();

    SingleItemCache<std::shared_ptr<const ServiceToken>> _tokenCache;
    mutable std::mutex _mutex;
    QString _refreshToken;
    // Counts the changes of who the tokens are for (sign-in, sign-out, a new refresh token); a grant
    // answered after such a change is handed to its caller but not cached.
    std::uint64_t _grantGeneration = 0;
    // Replies that arrive after the service is gone see this expire and do nothing.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace rewinda::data
