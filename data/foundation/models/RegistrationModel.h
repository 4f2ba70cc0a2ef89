#pragma once

#include <QObject>

namespace rewinda::data {

// Base of the registration records.
class RegistrationModel : public QObject {
    Q_OBJECT

public:
    explicit RegistrationModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::data
