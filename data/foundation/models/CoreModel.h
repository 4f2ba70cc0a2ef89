#pragma once

#include <QObject>

#include "platform/mvvm/ObservableObject.h"

namespace rewinda::data {

// Base of the records that notify property changes by name; the catalogue records do not derive from it.
class CoreModel : public platform::mvvm::ObservableObject {
    Q_OBJECT

public:
    explicit CoreModel(QObject* parent = nullptr) : ObservableObject(parent) {}
};

}  // namespace rewinda::data
