#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

#include "data/gateway/FavouriteItemModel.h"

namespace rewinda::data {

class UserFavouritesJsonHelper {
public:
    // The "listItems" array; fails with JsonException when it or an item's "newEpisodes" is missing.
    static QList<std::shared_ptr<FavouriteItemModel>> ExtractFavouritesItems(const QJsonObject& json);
    static std::shared_ptr<FavouriteItemModel> ExtractFavouriteItem(const QJsonObject& json);
};

}  // namespace rewinda::data
