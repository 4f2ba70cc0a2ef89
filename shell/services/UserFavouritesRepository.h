#pragma once

#include <memory>

#include "data/foundation/DateTime.h"
#include "data/gateway/IUserFavouritesService.h"
#include "platform/di/Inject.h"
#include "platform/system/Clock.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/IUserFavouritesRepository.h"

namespace rewinda::shell {

// Wraps the gateway's favourites service. The last list read serves further reads for 5 seconds, so that
// view models opening together cost one request; every change, and every failure, empties it. The cache
// is only touched on the UI thread.
class UserFavouritesRepository final : public IUserFavouritesRepository,
                                       public std::enable_shared_from_this<UserFavouritesRepository> {
public:
    static constexpr int favouritesLimit = 50;
    static data::TimeSpan CacheLifetime() { return data::TimeSpan::FromSeconds(5); }

    using Inject =
        platform::di::Deps<data::IUserFavouritesService, platform::system::Clock, IDispatcherHelperService>;
    // Fails with ArgumentNullException "favouriteService", "clock" or "dispatcher".
    UserFavouritesRepository(std::shared_ptr<data::IUserFavouritesService> favouriteService,
                             std::shared_ptr<platform::system::Clock> clock,
                             std::shared_ptr<IDispatcherHelperService> dispatcher);

    platform::Event<>& FavouritesChanged() override { return _favouritesChanged; }
    PendingResult<FavouritesList> GetFavourites() override;
    PendingResult<std::shared_ptr<data::FavouriteItemModel>> AddBrand(const QString& webSafeTitle) override;
    PendingAction RemoveBrand(const QString& webSafeTitle) override;
    PendingAction Clear() override;
    bool IsLimitReached() const override;

private:
    static const FavouritesList& EmptyFavourites();

    // Runs `call` with a success and an error step that complete `tcs` on the UI thread. When the service
    // throws, or drops both steps without calling either, `tcs` fails instead of waiting for ever.
    template <typename T, typename Call, typename OnSuccess>
    PendingResult<T> Start(Call call, OnSuccess onSuccess, bool isChange);

    void SetChangeResult(PendingResult<FavouritesList>& tcs, const FavouritesList& result);
    template <typename T>
    void SetChangeResultClearCache(PendingResult<T>& tcs);
    template <typename T>
    void SetChangeException(PendingResult<T>& tcs, const data::Error& exception, bool isChange);
    void EmptyCache();
    data::DateTime UtcNow() const;

    std::shared_ptr<data::IUserFavouritesService> _favouriteService;
    std::shared_ptr<platform::system::Clock> _clock;
    std::shared_ptr<IDispatcherHelperService> _dispatcher;
    FavouritesList _favourites = EmptyFavourites();
    data::DateTime _favouritesTimestampUtc = data::DateTime::MinValue();
    platform::Event<> _favouritesChanged;
};

}  // namespace rewinda::shell
