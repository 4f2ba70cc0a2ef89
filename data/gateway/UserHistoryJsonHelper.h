#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {

class UserHistoryJsonHelper {
public:
    // The "history" array; fails with JsonException when it or an element's "episode" is missing.
    static QList<std::shared_ptr<EpisodeModel>> ExtractEpisodes(const QJsonObject& json);
    // The object's "episode", with the brand data of that episode object.
    static std::shared_ptr<EpisodeModel> ExtractEpisode(const QJsonObject& json);
};

}  // namespace rewinda::data
