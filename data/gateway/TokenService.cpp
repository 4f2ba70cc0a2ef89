#include "data/gateway/TokenService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/LogCategories.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

namespace {

using H = HelperTools;

QString FormValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

TokenService::TokenService(std::shared_ptr<const platform::system::Clock> clock)
    : _tokenCache(std::move(clock)) {}

ServiceToken TokenService::ParseServiceToken(const QJsonObject& json) {
    ServiceToken token;
    token.SetAccessToken(H::ToString(H::KeyIgnoringCase(json, u"access_token")));
    token.SetAddressCaptured(H::ToBoolean(H::KeyIgnoringCase(json, u"address_captured")));
    token.SetAge(H::ToInt32(H::KeyIgnoringCase(json, u"Age")));
    token.SetDisplayName(H::ToString(H::KeyIgnoringCase(json, u"display_name")));
    token.SetExpiresIn(H::ToUInt64(H::KeyIgnoringCase(json, u"expires_in")));
    token.SetGender(H::ToString(H::KeyIgnoringCase(json, u"Gender")));
    token.SetIssuedAt(H::ToUInt64(H::KeyIgnoringCase(json, u"issued_at")));
    token.SetRefreshCount(H::ToUInt32(H::KeyIgnoringCase(json, u"RefreshCount")));
    token.SetRefreshToken(H::ToString(H::KeyIgnoringCase(json, u"refresh_token")));
    token.SetRefreshTokenExpiresIn(H::ToUInt64(H::KeyIgnoringCase(json, u"refresh_token_expires_in")));
    token.SetRefreshTokenIssuedAt(H::ToUInt64(H::KeyIgnoringCase(json, u"refresh_token_issued_at")));
    token.SetRefreshTokenStatus(H::ToString(H::KeyIgnoringCase(json, u"refresh_token_status")));
    token.SetScope(H::ToString(H::KeyIgnoringCase(json, u"Scope")));
    token.SetStatus(H::ToString(H::KeyIgnoringCase(json, u"Status")));
    token.SetTokenType(H::ToString(H::KeyIgnoringCase(json, u"token_type")));
    token.SetUserUuid(H::ToString(H::KeyIgnoringCase(json, u"user_uuid")));
    return token;
}

void TokenService::GetToken(ServiceTokenCallback successCallback, ErrorCallback onErrorContinueAt) {
    if (const std::shared_ptr<const ServiceToken> cached = _tokenCache.Get()) {
        successCallback(*cached);
        return;
    }
    const QString refreshToken = RefreshToken();
    if (refreshToken.isNull()) {
        MAkeTokenRequest(QStringLiteral("grant_type=client_credentials"), std::move(successCallback),
                         std::move(onErrorContinueAt));
        return;
    }
    // The gateway may rotate the refresh token with every grant: the one it hands back replaces the
    // one sent, so sign-out revokes the token that is still valid. A sign-out or another viewer's
    // sign-in while the request was out wins.
    MAkeTokenRequest(
        QStringLiteral("refresh_token=%1&grant_type=refresh_token").arg(FormValue(refreshToken)),
        [this, refreshToken, successCallback = std::move(successCallback)](const ServiceToken& token) {
            {
                const std::lock_guard lock(_mutex);
                if (!token.RefreshToken().isEmpty() && _refreshToken == refreshToken &&
                    !_refreshToken.isNull()) {
                    _refreshToken = token.RefreshToken();
                }
            }
            successCallback(token);
        },
        std::move(onErrorContinueAt));
}

void TokenService::GetToken(const QString& username, const QString& password,
                            ServiceTokenCallback successCallback, ErrorCallback onErrorContinueAt) {
    const QString data = QStringLiteral("username=%1&password=%2&grant_type=password")
                             .arg(FormValue(username), FormValue(password));
    {
        const std::lock_guard lock(_mutex);
        ++_grantGeneration;
    }
    MAkeTokenRequest(
        data,
        [this, successCallback = std::move(successCallback)](const ServiceToken& token) {
            {
                const std::lock_guard lock(_mutex);
                _refreshToken = token.RefreshToken();
            }
            successCallback(token);
        },
        std::move(onErrorContinueAt));
}

QString TokenService::RefreshToken() const {
    const std::lock_guard lock(_mutex);
    return _refreshToken;
}

void TokenService::SetRefreshToken(const QString& value) {
    const std::lock_guard lock(_mutex);
    // Null equals only null; an empty text is a value of its own.
    const bool same = value.isNull() == _refreshToken.isNull() && value == _refreshToken;
    if (same) {
        return;
    }
    ClearCache();
    ++_grantGeneration;
    _refreshToken = value;
}

void TokenService::RevokeToken(std::function<void()> successCallback, ErrorCallback onErrorContinueAt) {
    const std::shared_ptr<const ServiceToken> cached = _tokenCache.Get();
    QString refreshToken = RefreshToken();
    if (refreshToken.isEmpty() && cached) {
        refreshToken = cached->RefreshToken();
    }
    ClearCache();
    {
        const std::lock_guard lock(_mutex);
        ++_grantGeneration;
    }
    if (refreshToken.isEmpty()) {
        // Nobody is signed in: there is nothing to revoke, and the caller must not wait for a reply.
        qCInfo(lcAuth) << "Sign-out without a refresh token: nothing to revoke";
        if (successCallback) {
            successCallback();
        }
        return;
    }
    MakeRevokeRequest(QStringLiteral("token=%1&token_type=refresh_token").arg(FormValue(refreshToken)),
                      std::move(successCallback), std::move(onErrorContinueAt));
}

void TokenService::MAkeTokenRequest(const QString& data, ServiceTokenCallback successCallback,
                                    ErrorCallback onErrorContinueAt) {
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(_mutex);
        generation = _grantGeneration;
    }
    PostToTokenEndpoint(
        VelmoraCmsSettings::ApigeeTokenRequestUrl(), data,
        [this, alive = std::weak_ptr<const bool>(_alive), generation,
         successCallback = std::move(successCallback), onErrorContinueAt](const QJsonObject& json) {
            if (alive.expired()) {
                return;  // the service is gone, and with it everyone who asked
            }
            std::shared_ptr<const ServiceToken> token;
            try {
                token = std::make_shared<const ServiceToken>(ParseServiceToken(json));
            } catch (...) {
                const Error error = Exception::FromCurrentException();
                qCWarning(lcAuth).noquote() << "Unreadable token reply:" << error->ToString();
                if (onErrorContinueAt) {
                    onErrorContinueAt(error);
                }
                return;
            }
            const qint64 lifetime =
                qint64(std::min<quint64>(token->ExpiresIn(), quint64(1) << 40)) - TokenExpiryAdjustment;
            // A token that would expire within the adjustment is handed on but never cached.
            bool current = false;
            {
                const std::lock_guard lock(_mutex);
                current = generation == _grantGeneration;
            }
            if (lifetime > 0 && current) {
                _tokenCache.Add(token, TimeSpan::FromSeconds(double(lifetime)));
            }
            successCallback(*token);
        },
        onErrorContinueAt);
}

void TokenService::MakeRevokeRequest(const QString& data, std::function<void()> successCallback,
                                     ErrorCallback onErrorContinueAt) {
    PostToTokenEndpoint(
        VelmoraCmsSettings::ApigeeRevokeTokenRequestUrl(), data,
        [successCallback = std::move(successCallback)](const QJsonObject&) {
            if (successCallback) {
                successCallback();
            }
        },
        std::move(onErrorContinueAt));
}

void TokenService::PostToTokenEndpoint(const QString& endpoint, const QString& data,
                                       JsonResultCallback onReply, ErrorCallback onErrorContinueAt) {
    const ErrorCallback fail = [onErrorContinueAt, endpoint](const Error& error) {
        if (onErrorContinueAt) {
            onErrorContinueAt(error);
        } else {
            qCWarning(lcAuth).noquote()
                << "Token request to" << QUrl(endpoint).toDisplayString(QUrl::RemoveQuery)
                << "failed:" << (error ? error->ToString() : QString());
        }
    };
    const QUrl url(endpoint);
    if (Error refused = GatewaySecurity::CheckCredentialTarget(url)) {
        fail(refused);
        return;
    }
    const auto maker = JsonRequestMaker();
    if (!maker) {
        fail(MakeError<InvalidOperationException>(QStringLiteral("The token service has no request maker.")));
        return;
    }
    try {
        maker->PostDataToUrl(data, url, std::move(onReply), fail, false,
                             VelmoraCmsSettings::ApigeeTokenAuthHeader());
    } catch (...) {
        fail(Exception::FromCurrentException());
    }
}

void TokenService::ClearCache() {
    _tokenCache.Add(nullptr, TimeSpan::Zero());
}

}  // namespace rewinda::data
