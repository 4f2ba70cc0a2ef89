#pragma once

#include <QObject>
#include <QVariantList>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// A parameter that stands for its items: navigating with it passes the items on.
class ContinuationModel : public QObject {
    Q_OBJECT

public:
    explicit ContinuationModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QVariantList, Items, items);
};

}  // namespace rewinda::shell
