/*
 * Declares the viewing-history client, built on the token-using request base and always acting for
 * the signed-in viewer. Besides reading, adding and deleting it can update an entry.
 */
#pragma once

#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/IUserHistoryService.h"

namespace rewinda::data {

class UserHistoryService final : public ApigeeServiceWithToken, public IUserHistoryService {
public:
    UserHistoryService() : ApigeeServiceWithToken(Acting::ForSignedInViewer) {}

    void Get(std::function<void(const QList<std::shared_ptr<EpisodeModel>>&)> callback,
             ErrorCallback onErrorContinueAt) override;
    void Post(const QString& programmeId, std::function<void(const std::shared_ptr<EpisodeModel>&)> callback,
              ErrorCallback onErrorContinueAt) override;
    // The position is in whole seconds, and the success callback gets no episode back, so a caller
    // that needs the updated entry has to fetch it.
    void Put(const QString& programmeId, qint32 resumeSeconds, std::function<void()> callback,
             ErrorCallback onErrorContinueAt) override;
    void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) override;
    void DeleteItem(const QString& programmeId, std::function<void()> callback,
                    ErrorCallback onErrorContinueAt) override;
};

}  // namespace rewinda::data
