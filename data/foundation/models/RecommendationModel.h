/*
 * Groups a recommended brand, episode and image with their texts in one observable record. The
 * three models are held by shared pointer, so they live at least as long as the record refers to
 * them, and each may be null, as in a new record.
 */
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ImageModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One watch-next recommendation.
class RecommendationModel : public QObject {
    Q_OBJECT

public:
    explicit RecommendationModel(QObject* parent = nullptr) : QObject(parent) {}

    // Pointers compare by address: a different object with equal contents emits brandChanged,
    // while a change inside the same brand does not.
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::BrandModel>, Brand, brand);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::ImageModel>, Image, image);
    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, SourceBrandTitle, sourceBrandTitle);
    REWINDA_RECORD_PROPERTY(QString, SourceBrandWebSafeTitle, sourceBrandWebSafeTitle);
    REWINDA_RECORD_PROPERTY(QString, Type, type);
};

}  // namespace rewinda::data
