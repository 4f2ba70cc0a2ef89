/*
 * Fetches the signed-in viewer's continue-watching list: the inherited JSON fetch gets the
 * configured URL, the JSON helper as its parser, and the caller's two callbacks, which are moved
 * on.
 */
#include "data/gateway/UserContinueWatchingService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/UserContinueWatchingJsonHelper.h"

namespace rewinda::data {

void UserContinueWatchingService::Get(
    std::function<void(const QList<std::shared_ptr<ContinueWatchingItemModel>>&)> callback,
    ErrorCallback onErrorContinueAt) {
    FetchJsonAs<QList<std::shared_ptr<ContinueWatchingItemModel>>>(
        VelmoraCmsSettings::ContinueWatchingGetUrl(),
        &UserContinueWatchingJsonHelper::ExtractContinueWatchingItems, std::move(callback),
        std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
