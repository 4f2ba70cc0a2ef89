#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <memory>

#include "data/foundation/models/RecommendationModel.h"

namespace rewinda::data {

// Reads the watch-next list. Fails with JsonException when "recommendations" is missing or a value has
// the wrong type.
class RecommendationsJsonHelper {
public:
    static QList<std::shared_ptr<RecommendationModel>> ExtractWatchNext(const QJsonObject& json);
    static std::shared_ptr<RecommendationModel> ExtractRecommendedItem(const QJsonValue& recommendedItemJson);
};

}  // namespace rewinda::data
