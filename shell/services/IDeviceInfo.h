/*
 * Read-only view of the device's description, as strings, letting callers depend on this interface
 * rather than on platform queries.
 */
#pragma once

#include <QString>

namespace rewinda::shell {

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual QString DeviceFamily() const = 0;
    virtual QString OsVersion() const = 0;
    virtual QString AppVersion() const = 0;
    virtual QString DeviceManufacturer() const = 0;
    virtual QString DeviceModel() const = 0;
    virtual QString DeviceId() const = 0;
};

}  // namespace rewinda::shell
