#pragma once

#include <QObject>

#include "data/foundation/models/BrandModel.h"

namespace rewinda::data {

// A programme as the A-Z reader lists it.
class BrandByLetterModel : public BrandModel {
    Q_OBJECT

public:
    explicit BrandByLetterModel(QObject* parent = nullptr) : BrandModel(parent) {}
};

}  // namespace rewinda::data
