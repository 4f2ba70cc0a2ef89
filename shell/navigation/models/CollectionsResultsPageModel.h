#pragma once

#include <QObject>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// Opens the full list of collections.
class CollectionsResultsPageModel : public QObject {
    Q_OBJECT

public:
    explicit CollectionsResultsPageModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
