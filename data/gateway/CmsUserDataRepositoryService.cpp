/*
 * Holds users' playback progress, completed episodes and account prompt counts in memory and
 * writes user records to a storage device. Episode operations apply to every user held, and reads
 * combine the users' answers. State is guarded by the recursive _mutex. Episode saves append gamer
 * tags to userKeysOnSaveQueue, which PersistAllUsersDataToTitle drains one record at a time, each
 * completion starting the next. InjectMembers or the setters must supply the date-time service
 * before progress is set or saved, since ServerNow throws without it; without a storage device,
 * queued tags simply wait.
 */
#include "data/gateway/CmsUserDataRepositoryService.h"

#include <algorithm>

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/Exception.h"
#include "data/foundation/LogCategories.h"
#include "platform/di/Container.h"

namespace rewinda::data {

namespace {

constexpr int RetentionDays = 30;

using Lock = std::lock_guard<std::recursive_mutex>;

// Exact, case-sensitive match that skips null entries and gives null when nothing matches. It
// reads the live list, so the caller must hold _mutex.
std::shared_ptr<Progress> FirstEntry(const QzUserModel& user, const QString& mediaAssetId) {
    for (const auto& entry : user.ProgressList()) {
        if (entry && entry->MediaAssetId() == mediaAssetId) {
            return entry;
        }
    }
    return nullptr;
}

// The reference points into the caller's episode and is valid only while that shared pointer keeps
// it alive.
const EpisodeModel& RequireEpisode(const std::shared_ptr<EpisodeModel>& episode) {
    if (!episode) {
        throw ArgumentNullException(QStringLiteral("episode"));
    }
    return *episode;
}

// Only a null tag is refused; an empty but non-null QString passes.
void RequireTag(const QString& gamerTag) {
    if (gamerTag.isNull()) {
        throw ArgumentNullException(QStringLiteral("key"));
    }
}

}  // namespace

// Hands out a shared pointer copy, so the device stays alive for the caller even if it is replaced
// meanwhile.
std::shared_ptr<ICmsStorageDevice> CmsUserDataRepositoryService::CmsStorageDevice() const {
    const Lock lock(_mutex);
    return _cmsStorageDevice;
}

void CmsUserDataRepositoryService::SetCmsStorageDevice(std::shared_ptr<ICmsStorageDevice> value) {
    const Lock lock(_mutex);
    _cmsStorageDevice = std::move(value);
}

std::shared_ptr<IDateTimeService> CmsUserDataRepositoryService::DateTimeService() const {
    const Lock lock(_mutex);
    return _dateTimeService;
}

void CmsUserDataRepositoryService::SetDateTimeService(std::shared_ptr<IDateTimeService> value) {
    const Lock lock(_mutex);
    _dateTimeService = std::move(value);
}

void CmsUserDataRepositoryService::InjectMembers(platform::di::Container& container) {
    SetCmsStorageDevice(container.Get<ICmsStorageDevice>());
    SetDateTimeService(container.Get<IDateTimeService>());
}

// The list is a snapshot, but its elements are the same user objects the repository goes on
// changing.
QList<std::shared_ptr<QzUserModel>> CmsUserDataRepositoryService::Users() const {
    const Lock lock(_mutex);
    return QList<std::shared_ptr<QzUserModel>>(_users.begin(), _users.end());
}

void CmsUserDataRepositoryService::AddUser(std::shared_ptr<QzUserModel> user) {
    if (!user || user->GamerTag().isNull()) {
        throw ArgumentNullException(QStringLiteral("user"));
    }
    // The duplicate check and the insertion share one lock, so two threads adding the same tag
    // cannot both succeed. Tags must stay unique because lookups and the save queue identify a
    // user by tag alone.
    const Lock lock(_mutex);
    if (FindLocked(user->GamerTag())) {
        throw ArgumentException(QStringLiteral("An item with the same key has already been added."),
                                QStringLiteral("user"));
    }
    _users.push_back(std::move(user));
}

// The caller must hold _mutex. Users are dereferenced unchecked, which relies on AddUser refusing
// null.
std::shared_ptr<QzUserModel> CmsUserDataRepositoryService::FindLocked(const QString& gamerTag) const {
    for (const auto& user : _users) {
        if (user->GamerTag() == gamerTag) {
            return user;
        }
    }
    return nullptr;
}

// The service pointer is fetched under the lock but called after that lock is released. Callers
// here ask for the time before taking _mutex themselves, so the service does not run while the
// repository is locked.
DateTime CmsUserDataRepositoryService::ServerNow() const {
    const auto service = DateTimeService();
    if (!service) {
        throw InvalidOperationException(QStringLiteral("The user data repository has no date-time service."));
    }
    return service->ServerNow();
}

// Both limits are strict. A 2-minute clip counts as complete past 1:55, while a 60-minute episode
// does so past 3600 * 0.97 = 3492 seconds, or 58:12. For a duration under five seconds the first
// limit is negative, so even position zero counts as complete.
bool CmsUserDataRepositoryService::HasReachedCompleteThreshold(TimeSpan duration, TimeSpan position) {
    if (duration < TimeSpan::FromMinutes(3)) {
        return position > duration - TimeSpan::FromSeconds(5);
    }
    return position.TotalSeconds() > duration.TotalSeconds() * 0.97;
}

void CmsUserDataRepositoryService::SetProgressLocked(const QString& mediaAssetId, TimeSpan duration,
                                                     TimeSpan position, DateTime now) {
    // A position this close to the end drops the resume entry for all users instead of storing it.
    // The completed list is not touched; that is SetCompleted's work.
    if (HasReachedCompleteThreshold(duration, position)) {
        RemoveProgressLocked(mediaAssetId);
        return;
    }
    for (const auto& user : _users) {
        if (const auto entry = FirstEntry(*user, mediaAssetId)) {
            entry->SetPosition(position);
            entry->SetLastUpdateDate(now);
        } else {
            // Each user gets a separate object, so a later change to one user's entry does not
            // alter another's.
            auto progress = std::make_shared<CmsProgress>();
            progress->SetMediaAssetId(mediaAssetId);
            progress->SetPosition(position);
            progress->SetLastUpdateDate(now);
            user->ProgressList().append(progress);
        }
    }
}

void CmsUserDataRepositoryService::RemoveProgressLocked(const QString& mediaAssetId) {
    for (const auto& user : _users) {
        // The local shared pointer keeps the entry alive while removeOne takes it out of the list
        // by pointer identity.
        if (const auto entry = FirstEntry(*user, mediaAssetId)) {
            user->ProgressList().removeOne(entry);
        }
    }
}

void CmsUserDataRepositoryService::SetProgress(const std::shared_ptr<EpisodeModel>& episode,
                                               TimeSpan position) {
    // Memory is updated first, because the save passes on the user objects as they stand when they
    // are written.
    SetProgressInCacheOnly(episode, position);
    SaveAllProgressInformationToDataStore();
}

void CmsUserDataRepositoryService::SetProgressInCacheOnly(const std::shared_ptr<EpisodeModel>& episode,
                                                          TimeSpan position) {
    const EpisodeModel& checked = RequireEpisode(episode);
    // Taken before the lock and before any change, so a missing date-time service throws with the
    // progress lists untouched.
    const DateTime now = ServerNow();
    const Lock lock(_mutex);
    SetProgressLocked(checked.MediaAssetId(), checked.DurationTimespan(), position, now);
}

void CmsUserDataRepositoryService::RemoveProgress(const std::shared_ptr<EpisodeModel>& episode) {
    RequireEpisode(episode);
    RemoveProgressFromCacheOnly(episode);
    SaveAllProgressInformationToDataStore();
}

void CmsUserDataRepositoryService::RemoveProgressFromCacheOnly(const std::shared_ptr<EpisodeModel>& episode) {
    const QString mediaAssetId = RequireEpisode(episode).MediaAssetId();
    const Lock lock(_mutex);
    RemoveProgressLocked(mediaAssetId);
}

// Returns the most recently updated entry among all users, not the furthest position: 40 minutes
// saved at 10:00 loses to 5 minutes saved at 10:05. The record holds copied values, so later
// updates do not show in it.
std::optional<EpisodeProgressRecord> CmsUserDataRepositoryService::GetProgress(
    const std::shared_ptr<EpisodeModel>& episode) {
    const QString mediaAssetId = RequireEpisode(episode).MediaAssetId();
    const Lock lock(_mutex);
    std::shared_ptr<Progress> newest;
    for (const auto& user : _users) {
        const auto entry = FirstEntry(*user, mediaAssetId);
        // Strictly newer only: among equal dates the user met first wins.
        if (entry && (!newest || entry->LastUpdateDate() > newest->LastUpdateDate())) {
            newest = entry;
        }
    }
    if (!newest) {
        return std::nullopt;
    }
    EpisodeProgressRecord record;
    record.SetCurrent(newest->Position());
    record.SetDateRecorded(newest->LastUpdateDate());
    return record;
}

// Skips the clean-up that progress saves perform, so it needs no date-time service. Tags are
// queued under the same lock as the change, and the lock is released before the write starts.
void CmsUserDataRepositoryService::SetCompleted(const std::shared_ptr<EpisodeModel>& episode) {
    const QString mediaAssetId = RequireEpisode(episode).MediaAssetId();
    {
        const Lock lock(_mutex);
        for (const auto& user : _users) {
            user->CompletedList().append(mediaAssetId);
            userKeysOnSaveQueue.append(user->GamerTag());
        }
    }
    PersistAllUsersDataToTitle();
}

// Changes memory only and queues no save; the removal reaches storage when the user's record is
// next written.
void CmsUserDataRepositoryService::RemoveCompleted(const std::shared_ptr<EpisodeModel>& episode) {
    const QString mediaAssetId = RequireEpisode(episode).MediaAssetId();
    const Lock lock(_mutex);
    for (const auto& user : _users) {
        user->CompletedList().removeOne(mediaAssetId);
    }
}

void CmsUserDataRepositoryService::RemovedCompletedFromCacheOnly(
    const std::shared_ptr<EpisodeModel>& episode) {
    RemoveCompleted(episode);
}

bool CmsUserDataRepositoryService::GetCompleted(const std::shared_ptr<EpisodeModel>& episode) {
    const QString mediaAssetId = RequireEpisode(episode).MediaAssetId();
    const Lock lock(_mutex);
    // One user having completed the episode is enough; with no users the answer is false.
    return std::any_of(_users.begin(), _users.end(),
                       [&](const auto& user) { return user->CompletedList().contains(mediaAssetId); });
}

bool CmsUserDataRepositoryService::CanPromptUserToAssociateAccount(const QString& gamerTag) {
    RequireTag(gamerTag);
    const Lock lock(_mutex);
    const auto user = FindLocked(gamerTag);
    // An unknown tag gives false. The comparison is strict, so a maximum of 3 would allow
    // prompting at counts 0, 1 and 2.
    return user && user->AccountLinkingStartupPromptCount() <
                       VelmoraCmsSettings::AccountLinkingStartupPromptMaxCount();
}

void CmsUserDataRepositoryService::IncrementActiveUserAssociationPromptCount(const QString& gamerTag,
                                                                             bool incrementToMaxCount) {
    RequireTag(gamerTag);
    std::shared_ptr<QzUserModel> user;
    std::shared_ptr<ICmsStorageDevice> storage;
    {
        const Lock lock(_mutex);
        user = FindLocked(gamerTag);
        if (!user) {
            return;
        }
        // Jumping to the maximum makes CanPromptUserToAssociateAccount return false from then on,
        // unless the maximum is raised. The count changes in memory even when there is no device
        // to save it.
        user->SetAccountLinkingStartupPromptCount(
            incrementToMaxCount ? VelmoraCmsSettings::AccountLinkingStartupPromptMaxCount()
                                : user->AccountLinkingStartupPromptCount() + 1);
        storage = _cmsStorageDevice;
    }
    if (storage) {
        storage->SaveUserDataToTitle(user->GamerTag(), user, [](bool) {});
    }
}

// Merges the episodes' resume points into every user's list. Entries for episodes outside the
// argument are left in place here, and the completion threshold is not applied. The closing save
// still drops old entries, so a resume point last updated 31 days ago is merged and then removed
// again.
void CmsUserDataRepositoryService::BatchResetProgressList(
    const QList<std::shared_ptr<EpisodeModel>>& episodesToRetain) {
    {
        const Lock lock(_mutex);
        for (const auto& user : _users) {
            for (const auto& episode : episodesToRetain) {
                // Without a resume value the user's existing entry stays as it is. A value of 0 is
                // present and is stored.
                if (!episode || !episode->ResumeSec().has_value()) {
                    continue;
                }
                const int seconds = *episode->ResumeSec();
                bool found = false;
                for (const auto& entry : user->ProgressList()) {
                    // Ignores case, unlike FirstEntry, and has no early exit, so every matching
                    // entry gets the new date and seconds.
                    if (entry &&
                        entry->MediaAssetId().compare(episode->MediaAssetId(), Qt::CaseInsensitive) == 0) {
                        entry->SetLastUpdateDate(episode->ResumeSecLastUpdated());
                        entry->SetTotalSeconds(seconds);
                        found = true;
                    }
                }
                if (!found) {
                    auto progress = std::make_shared<CmsProgress>();
                    progress->SetLastUpdateDate(episode->ResumeSecLastUpdated());
                    progress->SetMediaAssetId(episode->MediaAssetId());
                    progress->SetTotalSeconds(seconds);
                    user->ProgressList().append(progress);
                }
            }
        }
    }
    SaveAllProgressInformationToDataStore();
}

void CmsUserDataRepositoryService::CleanUpOldProgressData() {
    // With server time 31 March 12:00 the limit is 1 March 12:00. An entry dated exactly then is
    // kept, because only strictly older ones are removed.
    const DateTime oldest = ServerNow() - TimeSpan::FromDays(RetentionDays);
    const Lock lock(_mutex);
    for (const auto& user : _users) {
        QList<std::shared_ptr<Progress>>& list = user->ProgressList();
        list.removeIf([&](const std::shared_ptr<Progress>& entry) {
            return entry && entry->LastUpdateDate() < oldest;
        });
    }
}

void CmsUserDataRepositoryService::QueueAllUsers() {
    const Lock lock(_mutex);
    for (const auto& user : _users) {
        // Tags are queued rather than records, so each write looks up the user afresh and carries
        // the latest state. A tag queued twice is written twice.
        userKeysOnSaveQueue.append(user->GamerTag());
    }
}

void CmsUserDataRepositoryService::SaveAllProgressInformationToDataStore() {
    // Must come first so that expired entries are not written; if it throws for lack of a
    // date-time service, nothing has been queued. Queueing must in turn precede the persist call,
    // which otherwise may find nothing to write.
    CleanUpOldProgressData();
    QueueAllUsers();
    PersistAllUsersDataToTitle();
}

void CmsUserDataRepositoryService::PersistAllUsersDataToTitle() {
    std::shared_ptr<QzUserModel> user;
    std::shared_ptr<ICmsStorageDevice> storage;
    {
        const Lock lock(_mutex);
        // One record in flight at a time; the completion of the current write takes the next tag.
        if (_writeInFlight || !_cmsStorageDevice) {
            // The queue is left intact, so tags added during a write are picked up when it
            // completes.
            return;
        }
        // Tags that no longer match a user are dropped. For a queue of A, X, B with X unknown,
        // this call writes A, and A's completion discards X and writes B.
        while (!userKeysOnSaveQueue.isEmpty()) {
            const QString tag = userKeysOnSaveQueue.takeFirst();
            if ((user = FindLocked(tag))) {
                break;
            }
        }
        if (!user) {
            return;
        }
        // Set under the same lock that took the tag, so a second thread cannot start another write
        // in between. It also precedes the storage call, so a device that answers immediately
        // clears a flag already set.
        _writeInFlight = true;
        storage = _cmsStorageDevice;
    }
    // The storage device answers later; a repository gone by then has nothing left to write.
    storage->SaveUserDataToTitle(user->GamerTag(), user,
                                 [this, alive = std::weak_ptr<const bool>(_alive)](bool success) {
                                     if (!alive.expired()) {
                                         UserPersistedToDataStore(success);
                                     }
                                 });
}

// A failed record is not put back in the queue, and the remaining tags are processed either way,
// so one failure does not stall the other users.
void CmsUserDataRepositoryService::UserPersistedToDataStore(bool success) {
    if (!success) {
        qCWarning(lcStorage) << "A user record could not be written; the next write will carry its state";
    }
    {
        const Lock lock(_mutex);
        _writeInFlight = false;
    }
    // The flag has to be cleared before this call, or it would return at once and the queue would
    // stop. The lock is released first, so storage is not called while this method holds it.
    PersistAllUsersDataToTitle();
}

void CmsUserDataRepositoryService::StopService() {
    throw NotImplementedException();
}

}  // namespace rewinda::data
