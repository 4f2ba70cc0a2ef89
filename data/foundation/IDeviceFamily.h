/*
 * Lets callers test for Xbox without depending on DeviceFamily.
 */
#pragma once

namespace rewinda::data {

class IDeviceFamily {
public:
    virtual ~IDeviceFamily() = default;
    virtual bool IsXbox() const = 0;
};

}  // namespace rewinda::data
