#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace rewinda::stub {

// The gateway's issued tokens. Access tokens belong to a viewer (by user name) or to the application
// (empty user name); revoking a refresh token also ends the access tokens issued with it.
class GatewayTokens {
public:
    enum class Check { Missing, Unknown, Expired, Revoked, Valid };

    struct Grant {
        QString accessToken;
        QString refreshToken;  // empty for the application
        QDateTime issuedAt;
    };

    // A new access token for `username` (empty: the application), tied to `refreshToken` (a new one
    // is made for a viewer when it is empty).
    Grant Issue(const QString& username, QString refreshToken, int lifetimeSeconds, const QDateTime& now);
    // The viewer of a live refresh token; absent when it is unknown or revoked.
    std::optional<QString> RefreshOwner(const QString& refreshToken) const;
    void Revoke(const QString& refreshToken);

    // Checks an "Authorization" value; on Valid, `username` is the token's viewer (empty: application).
    Check Validate(const QString& authorization, const QDateTime& now, QString* username) const;

    void Reset();

private:
    struct Access {
        QString username;
        QString refreshToken;
        QDateTime expires;
    };
    struct Refresh {
        QString username;
        bool revoked = false;
    };

    mutable std::mutex _mutex;
    QHash<QString, Access> _access;
    QHash<QString, Refresh> _refresh;
};

}  // namespace rewinda::stub
