/*
 * Turns favourites replies into item models. The list parser hands each element to the single-item
 * parser, which is also usable alone for a reply that is one favourite, so both kinds of reply
 * follow the same field rules.
 */
#include "data/gateway/UserFavouritesJsonHelper.h"

#include <QJsonArray>

#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

using H = HelperTools;

QList<std::shared_ptr<FavouriteItemModel>> UserFavouritesJsonHelper::ExtractFavouritesItems(
    const QJsonObject& json) {
    QList<std::shared_ptr<FavouriteItemModel>> items;
    for (const QJsonValue& element : H::RequireArray(H::Key(json, u"listItems"), u"listItems")) {
        items << ExtractFavouriteItem(H::RequireObject(element, u"listItems[]"));
    }
    return items;
}

std::shared_ptr<FavouriteItemModel> UserFavouritesJsonHelper::ExtractFavouriteItem(const QJsonObject& json) {
    auto item = std::make_shared<FavouriteItemModel>();
    item->SetListName(H::ToString(H::Key(json, u"listName")));
    item->SetCreatedDate(H::ToListDate(H::Key(json, u"createdDate")));
    item->SetUpdatedDate(H::ToListDate(H::Key(json, u"updatedDate")));
    item->SetNewSeries(H::ToBoolean(H::Key(json, u"newSeries")));
    item->SetBrand(BrandHubJsonHelper::ExtractBrandFromBrandJson(H::Key(json, u"brand")));
    QList<std::shared_ptr<EpisodeModel>> episodes;
    // An empty array gives a favourite without new episodes, but a missing one fails the item, and
    // with it the list being read.
    for (const QJsonValue& element : H::RequireArray(H::Key(json, u"newEpisodes"), u"newEpisodes")) {
        std::shared_ptr<EpisodeModel> episode =
            BrandHubJsonHelper::ExtractEpisode(QJsonValue(H::RequireObject(element, u"newEpisodes[]")));
        // The brand data is taken from the favourite's object, not from the episode's, so it has
        // to be copied in after the episode has been built.
        BrandHubJsonHelper::CopyBrandDataFrom(QJsonValue(json), episode);
        episodes << episode;
    }
    item->SetNewEpisodes(episodes);
    return item;
}

}  // namespace rewinda::data
