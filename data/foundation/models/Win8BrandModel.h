#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// A programme with a presentation brand of its own, which hides the inherited one: code that holds it as
// a BrandModel still sees the copied programme's value.
class Win8BrandModel : public BrandModel {
    Q_OBJECT

public:
    explicit Win8BrandModel(QObject* parent = nullptr) : BrandModel(parent) {}
    // Copies the listing fields of `brand`; the own PresentationBrand starts absent.
    explicit Win8BrandModel(const BrandModel& brand, QObject* parent = nullptr);

    REWINDA_RECORD_PROPERTY(QString, PresentationBrand, presentationBrand);
};

}  // namespace rewinda::data
