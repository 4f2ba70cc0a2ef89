/*
 * Turns viewing-history replies into episode models. The list parser runs the single-entry parser
 * on each element, and that one unwraps the "episode" object, so only the episode survives and
 * other fields of an entry are not kept.
 */
#include "data/gateway/UserHistoryJsonHelper.h"

#include <QJsonArray>

#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

using H = HelperTools;

QList<std::shared_ptr<EpisodeModel>> UserHistoryJsonHelper::ExtractEpisodes(const QJsonObject& json) {
    QList<std::shared_ptr<EpisodeModel>> episodes;
    for (const QJsonValue& element : H::RequireArray(H::Key(json, u"history"), u"history")) {
        episodes << ExtractEpisode(H::RequireObject(element, u"history[]"));
    }
    return episodes;
}

std::shared_ptr<EpisodeModel> UserHistoryJsonHelper::ExtractEpisode(const QJsonObject& json) {
    return BrandHubJsonHelper::ExtractEpisodeWithOwnBrand(H::Key(json, u"episode"), u"episode");
}

}  // namespace rewinda::data
