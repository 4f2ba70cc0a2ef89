/*
 * Extends the base user with an id, cookie data, a validated flag and a display name.
 */
#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/QzUser.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

class CmsQzUser : public QzUser {
    Q_OBJECT

public:
    explicit CmsQzUser(QObject* parent = nullptr) : QzUser(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Id, id);
    REWINDA_RECORD_PROPERTY(QString, Cookie, cookie);
    // An int, not a DateTime, so comparing it with a date needs a conversion first.
    REWINDA_RECORD_PROPERTY(int, CookieExpires, cookieExpires);
    REWINDA_RECORD_PROPERTY(bool, Validated, validated);
    REWINDA_RECORD_PROPERTY(QString, DisplayName, displayName);
};

}  // namespace rewinda::data
