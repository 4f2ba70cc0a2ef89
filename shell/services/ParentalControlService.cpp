/*
 * Carries parental-control requests to the storage device and passes its answers to the caller's
 * continuation. Reads go through GetParentalControlSettings, which refreshes the mutex-guarded
 * cache before handing the settings on; PIN checks and reloads use the same path. After a save or
 * a deletion the caller hears the outcome first, then a message announces what is stored. The
 * storage device must be set before these requests, and the service must outlive pending ones,
 * because their callbacks capture it.
 */
#include "shell/services/ParentalControlService.h"

#include "data/cms/storage/CmsStorageDevice.h"
#include "data/cms/storage/ParentalControlSettingsUpdatedEvent.h"
#include "data/foundation/Ensure.h"
#include "data/foundation/LogCategories.h"
#include "platform/di/Container.h"

namespace rewinda::shell {

void ParentalControlService::InjectMembers(platform::di::Container& container) {
    _storageDevice = container.Get<data::ICmsStorageDevice>();
    // Falls back to the default messenger when none is registered, so an announcement has a
    // channel either way.
    _messenger = container.IsRegistered<platform::mvvm::Messenger>()
                     ? container.Get<platform::mvvm::Messenger>()
                     : platform::mvvm::Messenger::Default();
}

std::shared_ptr<data::ParentalControlSettings> ParentalControlService::CachedParentalControlSettings() const {
    std::lock_guard lock(_mutex);
    return _cachedParentalControlSettings;
}

void ParentalControlService::SetCachedParentalControlSettings(
    std::shared_ptr<data::ParentalControlSettings> settings) {
    std::lock_guard lock(_mutex);
    _cachedParentalControlSettings = std::move(settings);
}

void ParentalControlService::GetParentalControlSettings(SettingsCallback continuation) {
    data::Ensure::NotNull(QStringLiteral("StorageDevice"), _storageDevice);
    _storageDevice->ParentalPinExists([this, continuation = std::move(continuation)](
                                          std::shared_ptr<data::ParentalControlSettings> settings) {
        // The cache is filled first, so the continuation already sees these settings there. The
        // lock is released by then, which lets it read the cache without deadlocking.
        SetCachedParentalControlSettings(settings);
        if (continuation) {
            continuation(std::move(settings));
        }
    });
}

void ParentalControlService::SetParentalControlSettings(const QString& parentalPIN, data::AgeBand ageBand,
                                                        BoolCallback continuation) {
    data::Ensure::NotNull(QStringLiteral("StorageDevice"), _storageDevice);
    // The cache is refreshed only by the reload, so while the continuation runs it can still hold
    // the settings from before the save.
    _storageDevice->SavePINToTitle(true, parentalPIN, ageBand, [this, continuation](bool saved) {
        // The reload and the announcement follow whether the save worked or not, so listeners always
        // see what is stored now.
        RunThenAnnounce(continuation, saved, [this] { ReloadAndAnnounce(); });
    });
}

void ParentalControlService::DeleteParentalControlSettings(BoolCallback continuation) {
    // DeleteParentalPin is called on the concrete device type, so the interface pointer has to be
    // cast; a null device also fails the cast and answers false.
    auto* device = dynamic_cast<data::CmsStorageDevice*>(_storageDevice.get());
    if (device == nullptr) {
        // Only our own storage device can delete; anything else must not leave the caller waiting.
        qCWarning(data::lcStorage) << "The storage device cannot delete parental-control settings";
        if (continuation) {
            continuation(false);
        }
        return;
    }
    device->DeleteParentalPin([this, continuation](bool deleted) {
        // Cleared before the continuation runs, so it finds no deleted settings in the cache. A
        // failed deletion leaves the cache alone until the reload.
        if (deleted) {
            SetCachedParentalControlSettings(nullptr);
        }
        RunThenAnnounce(continuation, deleted, [this, deleted] {
            if (deleted) {
                SendUpdated(nullptr);
            } else {
                // Nothing was removed: announce what is still stored rather than a deletion.
                ReloadAndAnnounce();
            }
        });
    });
}

void ParentalControlService::ResetParentalControlSettings(const QString&, BoolCallback) {
    throw data::NotImplementedException();
}

void ParentalControlService::SetCookiePolicyHasBeenOffered(BoolCallback) {
    throw data::NotImplementedException();
}

void ParentalControlService::GetCookiePolicySettings(
    std::function<void(std::shared_ptr<data::TitleStateSettings>)>) {
    throw data::NotImplementedException();
}

void ParentalControlService::VerifyPin(const QString& candidate, BoolCallback continuation) {
    // Checked here because the lambda below calls it without a null test.
    data::Ensure::NotNull(QStringLiteral("continuation"), continuation);
    GetParentalControlSettings(
        [candidate, continuation](std::shared_ptr<data::ParentalControlSettings> settings) {
            // Missing settings answer false; each check reads the storage again rather than
            // relying on the cache.
            continuation(settings && settings->MatchesPin(candidate));
        });
}

void ParentalControlService::RunThenAnnounce(const BoolCallback& continuation, bool answer,
                                             const std::function<void()>& announce) {
    // The announcement must go out even when the caller's continuation fails; the failure is logged
    // rather than thrown into the event loop that delivered the answer.
    try {
        if (continuation) {
            continuation(answer);
        }
    } catch (...) {
        const data::Error error = data::Exception::FromCurrentException();
        qCWarning(data::lcStorage).noquote()
            << "A parental-control continuation failed:" << error->ToString();
    }
    // Outside the try block, so a failure while announcing is not logged as the caller's.
    announce();
}

void ParentalControlService::ReloadAndAnnounce() {
    GetParentalControlSettings([this](std::shared_ptr<data::ParentalControlSettings> settings) {
        SendUpdated(std::move(settings));
    });
}

// The fallback covers a service whose messenger was never set, for instance one built without
// InjectMembers.
void ParentalControlService::SendUpdated(std::shared_ptr<data::ParentalControlSettings> settings) {
    data::ParentalControlSettingsUpdatedEvent message;
    message.SetSettings(std::move(settings));
    (_messenger ? _messenger : platform::mvvm::Messenger::Default())->Send(message);
}

}  // namespace rewinda::shell
