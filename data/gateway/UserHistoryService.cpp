/*
 * Reads and changes the signed-in viewer's viewing history over the gateway, including the resume
 * position of a programme. Programme ids and positions travel in the filled URL, and the inherited
 * helpers do the requests. Replies with content go through the history JSON helper, while updates
 * and deletions only signal completion.
 */
#include "data/gateway/UserHistoryService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/UserHistoryJsonHelper.h"

namespace rewinda::data {

void UserHistoryService::Get(std::function<void(const QList<std::shared_ptr<EpisodeModel>>&)> callback,
                             ErrorCallback onErrorContinueAt) {
    FetchJsonAs<QList<std::shared_ptr<EpisodeModel>>>(VelmoraCmsSettings::HistoryGetUrl(),
                                                      &UserHistoryJsonHelper::ExtractEpisodes,
                                                      std::move(callback), std::move(onErrorContinueAt));
}

// The reply is one history entry, so the episode is looked for under its "episode" key, as for an
// element of the list.
void UserHistoryService::Post(const QString& programmeId,
                              std::function<void(const std::shared_ptr<EpisodeModel>&)> callback,
                              ErrorCallback onErrorContinueAt) {
    PostToUrlAs<std::shared_ptr<EpisodeModel>>(
        GatewaySecurity::FillUrl(VelmoraCmsSettings::HistoryPostUrl(), programmeId),
        &UserHistoryJsonHelper::ExtractEpisode, std::move(callback), std::move(onErrorContinueAt));
}

void UserHistoryService::Put(const QString& programmeId, qint32 resumeSeconds, std::function<void()> callback,
                             ErrorCallback onErrorContinueAt) {
    // The values are given in the order programme id, then seconds, and must match the order the
    // URL template expects. The position is written as plain decimal text: 90 becomes "90".
    PutToUrl(GatewaySecurity::FillUrl(VelmoraCmsSettings::HistoryPutUrl(), programmeId,
                                      QString::number(resumeSeconds)),
             std::move(callback), std::move(onErrorContinueAt));
}

void UserHistoryService::DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(VelmoraCmsSettings::HistoryDeleteAllUrl(), std::move(callback),
                  std::move(onErrorContinueAt));
}

void UserHistoryService::DeleteItem(const QString& programmeId, std::function<void()> callback,
                                    ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(GatewaySecurity::FillUrl(VelmoraCmsSettings::HistoryDeleteItemUrl(), programmeId),
                  std::move(callback), std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
