#pragma once

#include <QObject>

namespace rewinda::data {

// Base of the storage identities.
class QzStorageIdentity : public QObject {
    Q_OBJECT

public:
    explicit QzStorageIdentity(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::data
