#pragma once

#include <QObject>

#include "data/foundation/models/RecordProperty.h"
#include "shell/navigation/models/ContinuationModel.h"

namespace rewinda::shell {

// The rest of a group of collections; asks for the full collection list.
class CollectionsGroupContinuationModel : public ContinuationModel {
    Q_OBJECT

public:
    explicit CollectionsGroupContinuationModel(QObject* parent = nullptr) : ContinuationModel(parent) {}
};

}  // namespace rewinda::shell
