#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/DateTime.h"
#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// The signed-in viewer. The refresh token is a secret: it is a plain member, not a Qt property, so
// neither QML nor the record serializer can reach it.
class UserToken : public QObject {
    Q_OBJECT

public:
    explicit UserToken(QObject* parent = nullptr) : QObject(parent) {}

    QString RefreshToken() const { return _refreshToken; }
    void SetRefreshToken(const QString& value) { _refreshToken = value; }

    REWINDA_RECORD_PROPERTY(QString, DisplayName, displayName);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, RefreshTokenIssuedAt, refreshTokenIssuedAt);
    REWINDA_RECORD_PROPERTY(rewinda::data::TimeSpan, RefreshTokenExpiresIn, refreshTokenExpiresIn);
    REWINDA_RECORD_PROPERTY(QString, UserUuid, userUuid);

private:
    QString _refreshToken;
};

}  // namespace rewinda::data
