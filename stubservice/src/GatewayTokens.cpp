#include "GatewayTokens.h"

#include <QUuid>

namespace rewinda::stub {

namespace {

QString NewToken(const char* prefix) {
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128);
}

}  // namespace

GatewayTokens::Grant GatewayTokens::Issue(const QString& username, QString refreshToken, int lifetimeSeconds,
                                          const QDateTime& now) {
    std::lock_guard lock(_mutex);
    if (!username.isEmpty() && refreshToken.isEmpty()) {
        refreshToken = NewToken("rt-");
        _refresh.insert(refreshToken, {username, false});
    }
    const QString accessToken = NewToken("at-");
    _access.insert(accessToken, {username, refreshToken, now.addSecs(lifetimeSeconds)});
    return {accessToken, refreshToken, now};
}

std::optional<QString> GatewayTokens::RefreshOwner(const QString& refreshToken) const {
    std::lock_guard lock(_mutex);
    const auto it = _refresh.constFind(refreshToken);
    if (it == _refresh.constEnd() || it->revoked) {
        return std::nullopt;
    }
    return it->username;
}

void GatewayTokens::Revoke(const QString& refreshToken) {
    std::lock_guard lock(_mutex);
    const auto it = _refresh.find(refreshToken);
    if (it != _refresh.end()) {
        it->revoked = true;
    }
}

GatewayTokens::Check GatewayTokens::Validate(const QString& authorization, const QDateTime& now,
                                             QString* username) const {
    static const QString bearer = QStringLiteral("Bearer ");
    if (!authorization.startsWith(bearer) || authorization.size() == bearer.size()) {
        return Check::Missing;
    }
    std::lock_guard lock(_mutex);
    const auto it = _access.constFind(authorization.mid(bearer.size()));
    if (it == _access.constEnd()) {
        return Check::Unknown;
    }
    if (!it->refreshToken.isEmpty() && _refresh.value(it->refreshToken).revoked) {
        return Check::Revoked;
    }
    if (it->expires <= now) {
        return Check::Expired;
    }
    *username = it->username;
    return Check::Valid;
}

void GatewayTokens::Reset() {
    std::lock_guard lock(_mutex);
    _access.clear();
    _refresh.clear();
}

}  // namespace rewinda::stub
