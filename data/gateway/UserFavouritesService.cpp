/*
 * Reads, adds and removes the signed-in viewer's favourites over the gateway. Each method picks
 * its configured URL, fills in the brand title where one is needed, and leaves the request to the
 * inherited helpers. The replies with content are parsed by the favourites JSON helper; the
 * deletions report completion without a value.
 */
#include "data/gateway/UserFavouritesService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/UserFavouritesJsonHelper.h"

namespace rewinda::data {

void UserFavouritesService::Get(
    std::function<void(const QList<std::shared_ptr<FavouriteItemModel>>&)> callback,
    ErrorCallback onErrorContinueAt) {
    FetchJsonAs<QList<std::shared_ptr<FavouriteItemModel>>>(
        VelmoraCmsSettings::FavouritesGetUrl(), &UserFavouritesJsonHelper::ExtractFavouritesItems,
        std::move(callback), std::move(onErrorContinueAt));
}

// The reply is parsed as one favourite object, not as a list, so it must carry "newEpisodes" like
// the elements that Get reads.
void UserFavouritesService::Post(const QString& brandWebSafeTitle,
                                 std::function<void(const std::shared_ptr<FavouriteItemModel>&)> callback,
                                 ErrorCallback onErrorContinueAt) {
    PostToUrlAs<std::shared_ptr<FavouriteItemModel>>(
        GatewaySecurity::FillUrl(VelmoraCmsSettings::FavouritesPostUrl(), brandWebSafeTitle),
        &UserFavouritesJsonHelper::ExtractFavouriteItem, std::move(callback), std::move(onErrorContinueAt));
}

// Takes no title and uses a URL of its own, so nothing is filled in.
void UserFavouritesService::DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(VelmoraCmsSettings::FavouritesDeleteAllUrl(), std::move(callback),
                  std::move(onErrorContinueAt));
}

void UserFavouritesService::DeleteItem(const QString& brandWebSafeTitle, std::function<void()> callback,
                                       ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(GatewaySecurity::FillUrl(VelmoraCmsSettings::FavouritesDeleteItemUrl(), brandWebSafeTitle),
                  std::move(callback), std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
