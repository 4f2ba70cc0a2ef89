/*
 * Adds a user id and a gamer tag, both text, to the storage identity it derives from, which also
 * receives the QObject parent.
 */
#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/QzStorageIdentity.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

class CmsQzStorageIdentity : public QzStorageIdentity {
    Q_OBJECT

public:
    explicit CmsQzStorageIdentity(QObject* parent = nullptr) : QzStorageIdentity(parent) {}

    REWINDA_RECORD_PROPERTY(QString, UserId, userId);
    REWINDA_RECORD_PROPERTY(QString, GamerTag, gamerTag);
};

}  // namespace rewinda::data
