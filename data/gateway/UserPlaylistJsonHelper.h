#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/PlaylistItemModel.h"

namespace rewinda::data {

class UserPlaylistJsonHelper {
public:
    // The "playlist" array; fails with JsonException when it or an element's "episode" is missing.
    static QList<std::shared_ptr<PlaylistItemModel>> ExtractPlaylistItems(const QJsonObject& json);
    // `json` itself as an episode object, with its own brand data.
    static std::shared_ptr<EpisodeModel> ExtractEpisode(const QJsonObject& json);
};

}  // namespace rewinda::data
