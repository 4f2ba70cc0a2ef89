#pragma once

#include <QObject>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// Opens the catch-up page on its current day and channel (the menu's entry).
class CatchUpPageModel : public QObject {
    Q_OBJECT

public:
    explicit CatchUpPageModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
