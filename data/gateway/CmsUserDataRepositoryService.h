#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

#include "data/cms/config/IAppService.h"
#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/cms/storage/QzUserModel.h"
#include "data/foundation/IDateTimeService.h"
#include "data/gateway/IUserDataRepository.h"

namespace rewinda::platform::di {
class Container;
}

namespace rewinda::data {

// The in-memory store of viewing state per user (keyed by gamer tag, in insertion order): positions,
// completed episodes and the account-linking prompt count. Positions older than 30 days are dropped on
// every full save; user records are written one at a time through the storage device. Calls may come
// from several threads (callers and storage completions), so the state is guarded; the lock is never
// held while the storage device is called. Operations taking an episode fail with ArgumentNullException
// for a null one.
class CmsUserDataRepositoryService final : public IUserDataRepository, public IAppService {
public:
    std::shared_ptr<ICmsStorageDevice> CmsStorageDevice() const;
    void SetCmsStorageDevice(std::shared_ptr<ICmsStorageDevice> value);
    std::shared_ptr<IDateTimeService> DateTimeService() const;
    void SetDateTimeService(std::shared_ptr<IDateTimeService> value);
    void InjectMembers(platform::di::Container& container);

    // The user set, in insertion order.
    QList<std::shared_ptr<QzUserModel>> Users() const;
    // Adds a user record under its gamer tag; a null record or tag, or a tag already present, fails with
    // ArgumentException.
    void AddUser(std::shared_ptr<QzUserModel> user);

    void SaveAllProgressInformationToDataStore() override;
    void SetProgress(const std::shared_ptr<EpisodeModel>& episode, TimeSpan position) override;
    void SetProgressInCacheOnly(const std::shared_ptr<EpisodeModel>& episode, TimeSpan position) override;
    void RemoveProgress(const std::shared_ptr<EpisodeModel>& episode) override;
    void RemoveProgressFromCacheOnly(const std::shared_ptr<EpisodeModel>& episode) override;
    std::optional<EpisodeProgressRecord> GetProgress(const std::shared_ptr<EpisodeModel>& episode) override;
    void SetCompleted(const std::shared_ptr<EpisodeModel>& episode) override;
    void RemoveCompleted(const std::shared_ptr<EpisodeModel>& episode) override;
    void RemovedCompletedFromCacheOnly(const std::shared_ptr<EpisodeModel>& episode) override;
    bool GetCompleted(const std::shared_ptr<EpisodeModel>& episode) override;
    bool CanPromptUserToAssociateAccount(const QString& gamerTag) override;
    void IncrementActiveUserAssociationPromptCount(const QString& gamerTag,
                                                   bool incrementToMaxCount) override;
    void BatchResetProgressList(const QList<std::shared_ptr<EpisodeModel>>& episodesToRetain) override;

    void StartService() override {}
    // Throws NotImplementedException.
    void StopService() override;

    // Under 3 minutes: complete past duration - 5 s; otherwise past 97 % (both strict).
    static bool HasReachedCompleteThreshold(TimeSpan duration, TimeSpan position);

private:
    void CleanUpOldProgressData();
    void QueueAllUsers();
    void PersistAllUsersDataToTitle();
    void UserPersistedToDataStore(bool success);
    void SetProgressLocked(const QString& mediaAssetId, TimeSpan duration, TimeSpan position, DateTime now);
    void RemoveProgressLocked(const QString& mediaAssetId);
    std::shared_ptr<QzUserModel> FindLocked(const QString& gamerTag) const;
    DateTime ServerNow() const;

    mutable std::recursive_mutex _mutex;
    std::vector<std::shared_ptr<QzUserModel>> _users;
    QStringList userKeysOnSaveQueue;
    bool _writeInFlight = false;
    std::shared_ptr<ICmsStorageDevice> _cmsStorageDevice;
    std::shared_ptr<IDateTimeService> _dateTimeService;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace rewinda::data
