/*
 * Declares the favourites client, which joins the favourites interface to the token-using request
 * base. Results and errors come back through callbacks, not return values.
 */
#pragma once

#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/IUserFavouritesService.h"

namespace rewinda::data {

// Favourites are keyed by the brand's web-safe title, unlike history and playlist entries, which
// are keyed by programme id.
class UserFavouritesService final : public ApigeeServiceWithToken, public IUserFavouritesService {
public:
    UserFavouritesService() : ApigeeServiceWithToken(Acting::ForSignedInViewer) {}

    void Get(std::function<void(const QList<std::shared_ptr<FavouriteItemModel>>&)> callback,
             ErrorCallback onErrorContinueAt) override;
    void Post(const QString& brandWebSafeTitle,
              std::function<void(const std::shared_ptr<FavouriteItemModel>&)> callback,
              ErrorCallback onErrorContinueAt) override;
    void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) override;
    void DeleteItem(const QString& brandWebSafeTitle, std::function<void()> callback,
                    ErrorCallback onErrorContinueAt) override;
};

}  // namespace rewinda::data
