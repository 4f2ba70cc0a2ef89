#include "data/gateway/RecommendationsService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/RecommendationsJsonHelper.h"

namespace rewinda::data {

void RecommendationsService::GetWatchNext(const QString& programmeId, RecommendationsCallback callback) {
    FetchJsonAs<QList<std::shared_ptr<RecommendationModel>>>(
        GatewaySecurity::FillUrl(VelmoraCmsSettings::WatchNextUrl(), programmeId),
        &RecommendationsJsonHelper::ExtractWatchNext, std::move(callback), {});
}

void RecommendationsService::FetchWatchNextJson(const QString& programmeId, JsonResultCallback callback) {
    FetchJson(GatewaySecurity::FillUrl(VelmoraCmsSettings::WatchNextUrl(), programmeId), std::move(callback),
              {});
}

}  // namespace rewinda::data
