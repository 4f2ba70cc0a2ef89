/*
 * Turns playlist replies into item models, each made of an episode and the date it was added to
 * the list. The episode parser is shared with the reply to an addition.
 */
#include "data/gateway/UserPlaylistJsonHelper.h"

#include <QJsonArray>

#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

using H = HelperTools;

QList<std::shared_ptr<PlaylistItemModel>> UserPlaylistJsonHelper::ExtractPlaylistItems(
    const QJsonObject& json) {
    QList<std::shared_ptr<PlaylistItemModel>> items;
    for (const QJsonValue& element : H::RequireArray(H::Key(json, u"playlist"), u"playlist")) {
        const QJsonObject entry = H::RequireObject(element, u"playlist[]");
        auto item = std::make_shared<PlaylistItemModel>();
        item->SetEpisode(ExtractEpisode(H::RequireObject(H::Key(entry, u"episode"), u"episode")));
        item->SetCreatedDate(H::ToListDate(H::Key(entry, u"createdDate")));
        items << item;
    }
    return items;
}

// Expects the episode object itself, not an entry that wraps it, which is why the list parser
// unwraps "episode" first.
std::shared_ptr<EpisodeModel> UserPlaylistJsonHelper::ExtractEpisode(const QJsonObject& json) {
    return BrandHubJsonHelper::ExtractEpisodeWithOwnBrand(QJsonValue(json), u"episode");
}

}  // namespace rewinda::data
