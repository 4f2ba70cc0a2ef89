#include "data/gateway/SignInService.h"

#include "data/foundation/LogCategories.h"
#include "data/gateway/HelperTools.h"
#include "data/gateway/SignInJsonHelper.h"

#include <QJsonDocument>

namespace rewinda::data {

bool SignInService::IsSignedIn() const {
    return UserToken() != nullptr;
}

std::shared_ptr<data::UserToken> SignInService::UserToken() const {
    const std::lock_guard lock(_mutex);
    return _userToken;
}

void SignInService::SignIn(const QString& username, const QString& password, UserTokenCallback callback,
                           AuthenticationErrorCallback errorCallback) {
    auto tokens = TokenService();
    if (!tokens) {
        OnError(MakeError<InvalidOperationException>(QStringLiteral("No token service.")), errorCallback);
        return;
    }
    tokens->GetToken(username, password, Succeeded(std::move(callback)),
                     [errorCallback](const Error& ex) { OnError(ex, errorCallback); });
}

void SignInService::SignIn(const QString& refreshToken, UserTokenCallback callback,
                           AuthenticationErrorCallback errorCallback) {
    auto tokens = TokenService();
    if (!tokens) {
        OnError(MakeError<InvalidOperationException>(QStringLiteral("No token service.")), errorCallback);
        return;
    }
    tokens->SetRefreshToken(refreshToken);
    tokens->GetToken(Succeeded(std::move(callback)),
                     [errorCallback](const Error& ex) { OnError(ex, errorCallback); });
}

void SignInService::SignOut(std::function<void()> callback, ErrorCallback errorCallback) {
    if (!callback) {
        callback = [] {};
    }
    auto tokens = TokenService();
    if (tokens) {
        tokens->RevokeToken(std::move(callback), std::move(errorCallback));
    }
    {
        const std::lock_guard lock(_mutex);
        _userToken.reset();
    }
    if (tokens) {
        tokens->SetRefreshToken(QString());
    }
}

ServiceTokenCallback SignInService::Succeeded(UserTokenCallback callback) {
    return [this, alive = std::weak_ptr<const bool>(_alive),
            callback = std::move(callback)](const ServiceToken& token) {
        // A sign-in that completes after the service is gone has nobody left to sign in.
        if (!alive.expired()) {
            OnSuccess(token, callback);
        }
    };
}

void SignInService::OnSuccess(const ServiceToken& serviceToken, const UserTokenCallback& callback) {
    auto userToken = std::make_shared<data::UserToken>();
    userToken->SetDisplayName(serviceToken.DisplayName());
    userToken->SetRefreshToken(serviceToken.RefreshToken());
    userToken->SetUserUuid(serviceToken.UserUuid());
    userToken->SetRefreshTokenExpiresIn(TimeSpan::FromSeconds(double(serviceToken.RefreshTokenExpiresIn())));
    userToken->SetRefreshTokenIssuedAt(HelperTools::FromUnixTime(serviceToken.RefreshTokenIssuedAt()));
    {
        const std::lock_guard lock(_mutex);
        _userToken = userToken;
    }
    if (callback) {
        callback(userToken);
    }
}

void SignInService::OnError(const Error& ex, const AuthenticationErrorCallback& errorCallback) {
    std::shared_ptr<AuthenticationError> error;
    if (const auto* web = ErrorAs<WebException>(ex); web && web->StatusCode()) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(web->ResponseBody(), &parseError);
        if (parseError.error == QJsonParseError::NoError && document.isObject()) {
            try {
                error = SignInJsonHelper::ExtractAuthenticationError(document.object());
            } catch (const Exception&) {
                error.reset();
            }
        }
    }
    if (!error) {
        error = std::make_shared<AuthenticationError>();
    }
    error->SetException(ex);
    if (errorCallback) {
        errorCallback(error);
    } else {
        qCWarning(lcAuth).noquote() << "Sign-in failed:" << (ex ? ex->ToString() : QString());
    }
}

}  // namespace rewinda::data
