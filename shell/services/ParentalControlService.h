/*
 * Joins two views of the same state: asynchronous requests that go to the storage device, and an
 * immediate answer from the cache for callers that cannot wait. The cache changes when a read
 * answers or a deletion succeeds, and a mutex guards it because those answers and the cache's
 * readers may be on different threads. Dependencies arrive after construction, through
 * InjectMembers or the setters.
 */
#pragma once

#include <memory>
#include <mutex>

#include "data/cms/storage/ICmsStorageDevice.h"
#include "platform/mvvm/Messenger.h"
#include "shell/services/IParentalControlService.h"

namespace rewinda::platform::di {
class Container;
}

namespace rewinda::shell {

// Reads, writes and deletes the parental-control settings through the storage device, keeps the settings
// last read, and announces every change with ParentalControlSettingsUpdatedEvent.
class ParentalControlService final : public IParentalControlService, public ICachedParentalControlService {
public:
    // Leaves the storage device null, so one must be supplied before settings are read, saved or
    // checked.
    ParentalControlService() = default;

    // Property injection: the storage device and the messenger.
    void InjectMembers(platform::di::Container& container);

    std::shared_ptr<data::ICmsStorageDevice> StorageDevice() const { return _storageDevice; }
    void SetStorageDevice(std::shared_ptr<data::ICmsStorageDevice> value) {
        _storageDevice = std::move(value);
    }
    void SetMessenger(std::shared_ptr<platform::mvvm::Messenger> value) { _messenger = std::move(value); }

    std::shared_ptr<data::ParentalControlSettings> CachedParentalControlSettings() const override;

    void GetParentalControlSettings(SettingsCallback continuation) override;
    void SetParentalControlSettings(const QString& parentalPIN, data::AgeBand ageBand,
                                    BoolCallback continuation) override;
    void DeleteParentalControlSettings(BoolCallback continuation) override;
    // Not provided: each fails with NotImplementedException.
    void ResetParentalControlSettings(const QString& resetToken, BoolCallback continuation) override;
    void SetCookiePolicyHasBeenOffered(BoolCallback continuation) override;
    void GetCookiePolicySettings(
        std::function<void(std::shared_ptr<data::TitleStateSettings>)> continuation) override;
    // Reads the settings first, so a check also refreshes the cache.
    void VerifyPin(const QString& candidate, BoolCallback continuation) override;

private:
    void SetCachedParentalControlSettings(std::shared_ptr<data::ParentalControlSettings> settings);
    void SendUpdated(std::shared_ptr<data::ParentalControlSettings> settings);
    // Runs the caller's continuation, which may be empty, and then the announcement, in that
    // order.
    static void RunThenAnnounce(const BoolCallback& continuation, bool answer,
                                const std::function<void()>& announce);
    // Reads the settings again and announces them.
    void ReloadAndAnnounce();

    std::shared_ptr<data::ICmsStorageDevice> _storageDevice;
    // May stay null; sending then uses the default messenger.
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
    // Guards only the cached pointer, and is mutable so the const getter can lock it.
    mutable std::mutex _mutex;
    std::shared_ptr<data::ParentalControlSettings> _cachedParentalControlSettings;
};

}  // namespace rewinda::shell
