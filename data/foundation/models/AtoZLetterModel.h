#pragma once

#include <QObject>

#include "data/foundation/models/ContentModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One A-Z letter; Name is the letter text ("A", "All", "0-9").
class AtoZLetterModel : public ContentModel {
    Q_OBJECT

public:
    explicit AtoZLetterModel(QObject* parent = nullptr) : ContentModel(parent) {}

    REWINDA_RECORD_PROPERTY(bool, HasBrands, hasBrands);
    REWINDA_RECORD_PROPERTY(bool, HasLink, hasLink);
};

}  // namespace rewinda::data
