/*
 * Reads, adds and removes the signed-in viewer's playlist entries over the gateway. Each method
 * builds its URL from the settings, with the programme id filled in where one entry is meant, and
 * passes its callbacks on to the inherited request helpers.
 */
#include "data/gateway/UserPlaylistService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/UserPlaylistJsonHelper.h"

namespace rewinda::data {

void UserPlaylistService::Get(std::function<void(const QList<std::shared_ptr<PlaylistItemModel>>&)> callback,
                              ErrorCallback onErrorContinueAt) {
    FetchJsonAs<QList<std::shared_ptr<PlaylistItemModel>>>(VelmoraCmsSettings::PlaylistGetUrl(),
                                                           &UserPlaylistJsonHelper::ExtractPlaylistItems,
                                                           std::move(callback), std::move(onErrorContinueAt));
}

// Gives back an episode and not a playlist item, so the creation date that Get supplies is absent
// here. The reply is read as the episode object itself, whereas the history service looks for it
// under an "episode" key.
void UserPlaylistService::Post(const QString& programmeId,
                               std::function<void(const std::shared_ptr<EpisodeModel>&)> callback,
                               ErrorCallback onErrorContinueAt) {
    PostToUrlAs<std::shared_ptr<EpisodeModel>>(
        GatewaySecurity::FillUrl(VelmoraCmsSettings::PlaylistPostUrl(), programmeId),
        &UserPlaylistJsonHelper::ExtractEpisode, std::move(callback), std::move(onErrorContinueAt));
}

void UserPlaylistService::DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(VelmoraCmsSettings::PlaylistDeleteAllUrl(), std::move(callback),
                  std::move(onErrorContinueAt));
}

void UserPlaylistService::DeleteItem(const QString& programmeId, std::function<void()> callback,
                                     ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(GatewaySecurity::FillUrl(VelmoraCmsSettings::PlaylistDeleteItemUrl(), programmeId),
                  std::move(callback), std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
