/*
 * Holds a snapshot of the device's description as strings, filled by the constructor and handed
 * out unchanged by the getters. There are no setters, so a value that changes on the device while
 * the program runs shows only in a new instance.
 */
#pragma once

#include "shell/services/IDeviceInfo.h"

namespace rewinda::shell {

// What the device says about itself, read once.
class DeviceInfo final : public IDeviceInfo {
public:
    DeviceInfo();

    QString DeviceFamily() const override { return _deviceFamily; }
    QString OsVersion() const override { return _osVersion; }
    QString AppVersion() const override { return _appVersion; }
    QString DeviceManufacturer() const override { return _deviceManufacturer; }
    QString DeviceModel() const override { return _deviceModel; }
    QString DeviceId() const override { return _deviceId; }

private:
    QString _deviceFamily;
    QString _osVersion;
    QString _appVersion;
    QString _deviceManufacturer;
    QString _deviceModel;
    QString _deviceId;
};

}  // namespace rewinda::shell
