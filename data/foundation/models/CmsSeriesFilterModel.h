/*
 * Extends the series filter with an optional series id.
 */
#pragma once

#include <QObject>
#include <optional>

#include "data/foundation/models/RecordProperty.h"
#include "data/foundation/models/SeriesFilterModel.h"

namespace rewinda::data {

class CmsSeriesFilterModel : public SeriesFilterModel {
    Q_OBJECT

public:
    explicit CmsSeriesFilterModel(QObject* parent = nullptr) : SeriesFilterModel(parent) {}

    // Optional, so that "no series chosen" stays distinct from a series whose id is 0.
    REWINDA_RECORD_PROPERTY(std::optional<int>, SeriesId, seriesId);
};

}  // namespace rewinda::data
