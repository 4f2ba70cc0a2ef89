#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/EpisodeProgressRecord.h"

namespace rewinda::data {

// Per-user viewing state kept in memory and written through the storage device.
class IUserDataRepository {
public:
    virtual ~IUserDataRepository() = default;

    virtual void SaveAllProgressInformationToDataStore() = 0;
    virtual void SetProgress(const std::shared_ptr<EpisodeModel>& episode, TimeSpan position) = 0;
    virtual void SetProgressInCacheOnly(const std::shared_ptr<EpisodeModel>& episode, TimeSpan position) = 0;
    virtual void RemoveProgress(const std::shared_ptr<EpisodeModel>& episode) = 0;
    virtual void RemoveProgressFromCacheOnly(const std::shared_ptr<EpisodeModel>& episode) = 0;
    // The newest position recorded for the episode across all users; absent when none is.
    virtual std::optional<EpisodeProgressRecord> GetProgress(
        const std::shared_ptr<EpisodeModel>& episode) = 0;
    virtual void SetCompleted(const std::shared_ptr<EpisodeModel>& episode) = 0;
    virtual void RemoveCompleted(const std::shared_ptr<EpisodeModel>& episode) = 0;
    virtual void RemovedCompletedFromCacheOnly(const std::shared_ptr<EpisodeModel>& episode) = 0;
    virtual bool GetCompleted(const std::shared_ptr<EpisodeModel>& episode) = 0;
    // A null gamer tag fails with ArgumentNullException.
    virtual bool CanPromptUserToAssociateAccount(const QString& gamerTag) = 0;
    virtual void IncrementActiveUserAssociationPromptCount(const QString& gamerTag,
                                                           bool incrementToMaxCount) = 0;
    virtual void BatchResetProgressList(const QList<std::shared_ptr<EpisodeModel>>& episodesToRetain) = 0;
};

}  // namespace rewinda::data
