/*
 * Turns the callback-style favourites service into pending results and keeps a short-lived copy of
 * the last list read. Start is the common path: it calls the service, moves the answer to the UI
 * thread and lets a success or failure step update the cache before completing the result.
 * Successful operations and failed changes then raise the changed event, so listeners find the
 * cache already updated. Instances must be owned by a shared_ptr, because the operations rely on
 * weak_from_this and shared_from_this.
 */
#include "shell/services/UserFavouritesRepository.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

namespace {

// Fails the operation, on the UI thread, when the last copy of its steps goes away with neither of them
// having run.
template <typename T>
class CompletionGuard {
public:
    CompletionGuard(PendingResult<T> tcs, std::shared_ptr<IDispatcherHelperService> dispatcher)
        : _tcs(std::move(tcs)), _dispatcher(std::move(dispatcher)) {}
    ~CompletionGuard() {
        // The normal case: a step has run and settled the result, so there is nothing left to
        // fail.
        if (_tcs.IsCompleted()) {
            return;
        }
        // The result handle is copied into the queued call because this guard no longer exists
        // when the call runs.
        _dispatcher->CheckBeginInvokeOnUI([tcs = _tcs]() mutable {
            tcs.TrySetFailure(data::MakeError<data::OperationCanceledException>(
                QStringLiteral("The favourites service ended the request without an answer.")));
        });
    }
    // A copy would have a destructor of its own and could fail the operation while steps are still
    // outstanding, so the guard is shared by pointer instead.
    CompletionGuard(const CompletionGuard&) = delete;
    CompletionGuard& operator=(const CompletionGuard&) = delete;

private:
    PendingResult<T> _tcs;
    std::shared_ptr<IDispatcherHelperService> _dispatcher;
};

}  // namespace

UserFavouritesRepository::UserFavouritesRepository(
    std::shared_ptr<data::IUserFavouritesService> favouriteService,
    std::shared_ptr<platform::system::Clock> clock, std::shared_ptr<IDispatcherHelperService> dispatcher)
    : _favouriteService(std::move(favouriteService)),
      _clock(std::move(clock)),
      _dispatcher(std::move(dispatcher)) {
    data::Ensure::NotNull(QStringLiteral("favouriteService"), _favouriteService);
    data::Ensure::NotNull(QStringLiteral("clock"), _clock);
    data::Ensure::NotNull(QStringLiteral("dispatcher"), _dispatcher);
}

const FavouritesList& UserFavouritesRepository::EmptyFavourites() {
    static const FavouritesList empty;
    return empty;
}

data::DateTime UserFavouritesRepository::UtcNow() const {
    return data::DateTime::UtcNow(*_clock);
}

template <typename T, typename Call, typename OnSuccess>
PendingResult<T> UserFavouritesRepository::Start(Call call, OnSuccess onSuccess, bool isChange) {
    PendingResult<T> tcs;
    // Every step, and the UI-thread work it queues, holds the guard, so the guard can only fail the
    // operation once no answer can come any more.
    auto guard = std::make_shared<CompletionGuard<T>>(tcs, _dispatcher);
    // Queued steps hold the repository weakly, so a pending request does not keep it alive. If it
    // has gone, the step does nothing, and releasing the last guard fails the result.
    std::weak_ptr<UserFavouritesRepository> weak = weak_from_this();
    const auto fail = [this, weak, tcs, guard, isChange](const data::Error& error) {
        _dispatcher->CheckBeginInvokeOnUI([this, weak, tcs, guard, error, isChange]() mutable {
            if (weak.lock()) {
                SetChangeException(tcs, error, isChange);
            }
        });
    };
    try {
        call(
            [this, weak, tcs, guard, onSuccess](auto&&... value) {
                _dispatcher->CheckBeginInvokeOnUI([this, weak, tcs, guard, onSuccess, value...]() mutable {
                    if (weak.lock()) {
                        onSuccess(tcs, value...);
                    }
                });
            },
            data::ErrorCallback(fail));
    } catch (...) {
        // An exception thrown while the request is being started takes the same route as a
        // reported error, so the caller sees one kind of failure, delivered on the UI thread.
        fail(data::Exception::FromCurrentException());
    }
    return tcs;
}

PendingResult<FavouritesList> UserFavouritesRepository::GetFavourites() {
    PendingResult<FavouritesList> result;
    // The strong reference keeps the repository alive until this queued call has run. The cache
    // check belongs inside the call because the cache is confined to the UI thread.
    _dispatcher->CheckBeginInvokeOnUI([this, self = shared_from_this(), result]() mutable {
        const data::TimeSpan age = UtcNow() - _favouritesTimestampUtc;
        // A list read at 12:00:00 still serves at 12:00:04, but at 12:00:05 the age equals the
        // lifetime and the service is asked. A clock set back gives a negative age, which also
        // counts as stale.
        if (age >= data::TimeSpan() && age < CacheLifetime()) {
            // A copy: the cache itself is never handed out.
            result.TrySetResult(FavouritesList(_favourites));
            return;
        }
        // The inner operation has its own pending result; the continuation below relays its
        // outcome to the one the caller already holds.
        Start<FavouritesList>(
            [this](auto success, auto error) {
                _favouriteService->Get(std::move(success), std::move(error));
            },
            [this](PendingResult<FavouritesList>& tcs, const FavouritesList& items) {
                SetChangeResult(tcs, FavouritesList(items));
            },
            false)
            .Then([result](const PendingResult<FavouritesList>& done) mutable {
                if (done.Succeeded()) {
                    result.TrySetResult(done.Result());
                } else {
                    result.TrySetFailure(done.Failure());
                }
            });
    });
    return result;
}

PendingResult<std::shared_ptr<data::FavouriteItemModel>> UserFavouritesRepository::AddBrand(
    const QString& webSafeTitle) {
    data::Ensure::NotNullOrEmpty(QStringLiteral("webSafeTitle"), webSafeTitle);
    using Item = std::shared_ptr<data::FavouriteItemModel>;
    return Start<Item>(
        [this, webSafeTitle](auto success, auto error) {
            _favouriteService->Post(webSafeTitle, std::move(success), std::move(error));
        },
        [this](PendingResult<Item>& tcs, const Item&) { SetChangeResultClearCache(tcs); }, true);
}

PendingAction UserFavouritesRepository::RemoveBrand(const QString& webSafeTitle) {
    return Start<std::monostate>(
        [this, webSafeTitle](auto success, auto error) {
            _favouriteService->DeleteItem(webSafeTitle, std::move(success), std::move(error));
        },
        [this](PendingAction& tcs) { SetChangeResultClearCache(tcs); }, true);
}

PendingAction UserFavouritesRepository::Clear() {
    return Start<std::monostate>(
        [this](auto success, auto error) {
            _favouriteService->DeleteAll(std::move(success), std::move(error));
        },
        [this](PendingAction& tcs) { SetChangeResultClearCache(tcs); }, true);
}

// Looks at the cached list without asking the service: 50 entries give true, 49 give false.
bool UserFavouritesRepository::IsLimitReached() const {
    return _favourites.size() >= favouritesLimit;
}

void UserFavouritesRepository::SetChangeResult(PendingResult<FavouritesList>& tcs,
                                               const FavouritesList& result) {
    // List and timestamp are stored before the result completes and the event is raised, so a
    // listener that reads at once is served from the cache instead of starting another request.
    _favourites = result;
    _favouritesTimestampUtc = UtcNow();
    tcs.TrySetResult(result);
    _favouritesChanged.Raise();
}

template <typename T>
void UserFavouritesRepository::SetChangeResultClearCache(PendingResult<T>& tcs) {
    // Emptied before anyone is told, so a listener that reads in response gets the changed list
    // from the service, not the old copy.
    EmptyCache();
    tcs.TrySetResult(T{});
    _favouritesChanged.Raise();
}

template <typename T>
void UserFavouritesRepository::SetChangeException(PendingResult<T>& tcs, const data::Error& exception,
                                                  bool isChange) {
    EmptyCache();
    tcs.TrySetFailure(exception);
    // A failed change may have changed the list on the gateway, so listeners hear of it; a failed read
    // changed nothing, and announcing it would make a listener that reads again loop on the failure.
    if (isChange) {
        _favouritesChanged.Raise();
    }
}

void UserFavouritesRepository::EmptyCache() {
    _favourites = EmptyFavourites();
    // The minimum timestamp is what makes the next read miss; the empty list alone would be served
    // as a valid answer.
    _favouritesTimestampUtc = data::DateTime::MinValue();
}

}  // namespace rewinda::shell
