#pragma once

#include <QString>
#include <QtGlobal>

namespace rewinda::data {

// The token endpoint's reply. The access and refresh tokens are secrets: this record is never logged.
class ServiceToken {
public:
    static constexpr QStringView BearerTokenType = u"BearerToken";
    static constexpr QStringView BearerTokenHeader = u"Bearer ";

#define REWINDA_TOKEN_FIELD(Type, Name) \
public:                                 \
    Type Name() const {                 \
        return _##Name;                 \
    }                                   \
    void Set##Name(Type value) {        \
        _##Name = value;                \
    }                                   \
                                        \
private:                                \
    Type _##Name {}

    REWINDA_TOKEN_FIELD(QString, AccessToken);
    REWINDA_TOKEN_FIELD(bool, AddressCaptured);
    REWINDA_TOKEN_FIELD(qint32, Age);
    REWINDA_TOKEN_FIELD(QString, DisplayName);
    REWINDA_TOKEN_FIELD(quint64, ExpiresIn);
    REWINDA_TOKEN_FIELD(QString, Gender);
    REWINDA_TOKEN_FIELD(quint64, IssuedAt);
    REWINDA_TOKEN_FIELD(quint32, RefreshCount);
    REWINDA_TOKEN_FIELD(QString, RefreshToken);
    REWINDA_TOKEN_FIELD(quint64, RefreshTokenExpiresIn);
    REWINDA_TOKEN_FIELD(quint64, RefreshTokenIssuedAt);
    REWINDA_TOKEN_FIELD(QString, RefreshTokenStatus);
    REWINDA_TOKEN_FIELD(QString, Scope);
    REWINDA_TOKEN_FIELD(QString, Status);
    REWINDA_TOKEN_FIELD(QString, TokenType);
    REWINDA_TOKEN_FIELD(QString, UserUuid);

#undef REWINDA_TOKEN_FIELD

public:
    // "Bearer " + AccessToken. Fails with ArgumentException naming "AccessToken" when it is empty, and
    // naming "TokenType" when the type is not exactly "BearerToken".
    QString HttpAuthHeader() const;
};

}  // namespace rewinda::data
