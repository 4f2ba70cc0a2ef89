#pragma once

#include <QString>

#include <memory>

#include "platform/di/Inject.h"
#include "shell/services/IAppLocalSettings.h"

namespace rewinda::shell {

// A device identifier kept under a fixed settings key: created (a random GUID in its 36-character
// lower-case form) on the first read of a fresh installation, then the same on every launch.
class DeviceIdService {
public:
    DeviceIdService(QString deviceIdKey, std::shared_ptr<IAppLocalSettings> appLocalSettings);
    virtual ~DeviceIdService() = default;

    QString DeviceId();

    static QString NewDeviceId();

private:
    QString ReadOrCreateDeviceId();

    QString _deviceIdKey;
    QString _deviceId;
    std::shared_ptr<IAppLocalSettings> _appLocalSettings;
};

class IAnalyticsDeviceIdService {
public:
    virtual ~IAnalyticsDeviceIdService() = default;
    virtual QString DeviceId() = 0;
};

class IFreeWheelDeviceIdService {
public:
    virtual ~IFreeWheelDeviceIdService() = default;
    virtual QString DeviceId() = 0;
};

class AnalyticsDeviceIdService final : public DeviceIdService, public IAnalyticsDeviceIdService {
public:
    using Inject = platform::di::Deps<IAppLocalSettings>;
    explicit AnalyticsDeviceIdService(std::shared_ptr<IAppLocalSettings> appLocalSettings)
        : DeviceIdService(QStringLiteral("deviceId"), std::move(appLocalSettings)) {}
    QString DeviceId() override { return DeviceIdService::DeviceId(); }
};

class FreeWheelDeviceIdService final : public DeviceIdService, public IFreeWheelDeviceIdService {
public:
    using Inject = platform::di::Deps<IAppLocalSettings>;
    explicit FreeWheelDeviceIdService(std::shared_ptr<IAppLocalSettings> appLocalSettings)
        : DeviceIdService(QStringLiteral("freeWheelDeviceId"), std::move(appLocalSettings)) {}
    QString DeviceId() override { return DeviceIdService::DeviceId(); }
};

}  // namespace rewinda::shell
