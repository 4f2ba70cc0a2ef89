#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "data/gateway/FavouriteItemModel.h"
#include "platform/Event.h"
#include "shell/services/PendingResult.h"

namespace rewinda::shell {

using FavouritesList = QList<std::shared_ptr<data::FavouriteItemModel>>;

// The signed-in viewer's favourites ("My List"). Every operation completes: with its value, or with the
// gateway's failure. Results and FavouritesChanged arrive on the UI thread.
class IUserFavouritesRepository {
public:
    virtual ~IUserFavouritesRepository() = default;

    // Raised after every completed read and every change, successful or not; a failed read raises
    // nothing, so a listener that reads again on this event cannot loop on a failing gateway.
    virtual platform::Event<>& FavouritesChanged() = 0;
    virtual PendingResult<FavouritesList> GetFavourites() = 0;
    // Completes without an item. A null or empty title fails with ArgumentException at once.
    virtual PendingResult<std::shared_ptr<data::FavouriteItemModel>> AddBrand(
        const QString& webSafeTitle) = 0;
    virtual PendingAction RemoveBrand(const QString& webSafeTitle) = 0;
    virtual PendingAction Clear() = 0;
    // Whether the last list read holds the largest number of programmes allowed.
    virtual bool IsLimitReached() const = 0;
};

}  // namespace rewinda::shell
