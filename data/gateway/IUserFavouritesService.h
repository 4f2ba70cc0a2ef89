/*
 * Declares reading, adding and removing the viewer's favourite brands, with outcomes reported
 * through callbacks. Entries are addressed by web-safe brand title.
 */
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/FavouriteItemModel.h"

namespace rewinda::data {

// The viewer's favourite brands ("My List").
class IUserFavouritesService {
public:
    virtual ~IUserFavouritesService() = default;

    virtual void Get(std::function<void(const QList<std::shared_ptr<FavouriteItemModel>>&)> callback,
                     ErrorCallback onErrorContinueAt) = 0;
    // The callback receives the single entry, not the whole list, so a caller showing the list
    // must add it or call Get again.
    virtual void Post(const QString& brandWebSafeTitle,
                      std::function<void(const std::shared_ptr<FavouriteItemModel>&)> callback,
                      ErrorCallback onErrorContinueAt) = 0;
    // Takes no title and covers the whole list; use DeleteItem for one brand.
    virtual void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) = 0;
    virtual void DeleteItem(const QString& brandWebSafeTitle, std::function<void()> callback,
                            ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
