/*
 * Turns the continue-watching reply into a list of item models, one per array element and in the
 * reply's order. The list is built locally and returned only when the loop has finished, so an
 * element that fails takes the whole call with it and no partial list comes out.
 */
#include "data/gateway/UserContinueWatchingJsonHelper.h"

#include <QJsonArray>

#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

using H = HelperTools;

QList<std::shared_ptr<ContinueWatchingItemModel>>
UserContinueWatchingJsonHelper::ExtractContinueWatchingItems(const QJsonObject& json) {
    QList<std::shared_ptr<ContinueWatchingItemModel>> items;
    for (const QJsonValue& element :
         H::RequireArray(H::Key(json, u"continueWatching"), u"continueWatching")) {
        const QJsonObject entry = H::RequireObject(element, u"continueWatching[]");
        auto item = std::make_shared<ContinueWatchingItemModel>();
        // The brand data comes from the episode object itself, because the entry around it is read
        // only for its flags and expiry text.
        item->SetEpisode(
            BrandHubJsonHelper::ExtractEpisodeWithOwnBrand(H::Key(entry, u"episode"), u"episode"));
        item->SetNewEpisode(H::ToBoolean(H::Key(entry, u"newEpisode")));
        item->SetNewSeries(H::ToBoolean(H::Key(entry, u"newSeries")));
        item->SetNextEpisode(H::ToBoolean(H::Key(entry, u"nextEpisode")));
        item->SetAboutToExpire(H::ToBoolean(H::Key(entry, u"aboutToExpire")));
        item->SetTimeUntilExpiry(H::ToString(H::Key(entry, u"timeUntilExpiry")));
        items << item;
    }
    return items;
}

}  // namespace rewinda::data
