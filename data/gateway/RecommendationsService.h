#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/models/RecommendationModel.h"
#include "data/gateway/ApigeeServiceWithToken.h"

namespace rewinda::data {

using RecommendationsCallback = std::function<void(const QList<std::shared_ptr<RecommendationModel>>&)>;

class IRecommendationsService {
public:
    virtual ~IRecommendationsService() = default;
    // No error continuation: a failure is announced and logged.
    virtual void GetWatchNext(const QString& programmeId, RecommendationsCallback callback) = 0;
};

// The watch-next list offered when an episode ends.
class RecommendationsService final : public ApigeeServiceWithToken, public IRecommendationsService {
public:
    void GetWatchNext(const QString& programmeId, RecommendationsCallback callback) override;
    void FetchWatchNextJson(const QString& programmeId, JsonResultCallback callback);
};

}  // namespace rewinda::data
