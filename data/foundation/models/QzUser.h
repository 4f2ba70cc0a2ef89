#pragma once

#include <QObject>

namespace rewinda::data {

// Base of the catalogue user records.
class QzUser : public QObject {
    Q_OBJECT

public:
    explicit QzUser(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::data
