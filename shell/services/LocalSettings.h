/*
 * Keeps the first-launch flag and the launch counter in the application's settings store. Nothing
 * is cached: each getter reads the store and each setter writes to it. The store must be supplied
 * before these calls, since they dereference it directly.
 */
#pragma once

#include <QString>

#include <memory>

#include "platform/di/Container.h"
#include "shell/services/IAppLocalSettings.h"
#include "shell/services/ILocalSettings.h"

namespace rewinda::shell {

class LocalSettings final : public ILocalSettings {
public:
    // Renaming a key makes the values already stored under it unreachable, so the getter falls
    // back to its default.
    static constexpr QStringView IsFirstLaunchKey = u"isFirstLaunch";
    static constexpr QStringView LaunchCounterKey = u"launchCounter";

    // Absent or not a boolean: true.
    bool IsFirstLaunch() const override;
    void SetIsFirstLaunch(bool value) override;
    // Absent or not a 32-bit integer: 0.
    int LaunchCounter() const override;
    void SetLaunchCounter(int value) override;

    std::shared_ptr<IAppLocalSettings> AppLocalSettings() const { return _appLocalSettings; }
    void SetAppLocalSettings(std::shared_ptr<IAppLocalSettings> value) {
        _appLocalSettings = std::move(value);
    }

    // The container fills AppLocalSettings after construction.
    void InjectMembers(platform::di::Container& container) {
        _appLocalSettings = container.Get<IAppLocalSettings>();
    }

private:
    std::shared_ptr<IAppLocalSettings> _appLocalSettings;
};

}  // namespace rewinda::shell
