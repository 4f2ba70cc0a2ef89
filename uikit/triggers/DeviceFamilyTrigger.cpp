#include "uikit/triggers/DeviceFamilyTrigger.h"

#include "data/foundation/DeviceFamily.h"

namespace rewinda::uikit {

void DeviceFamilyTrigger::SetTargetDeviceFamily(const QString& value) {
    const bool changed = _target != value;
    _target = value;
    SetActive(data::DeviceFamily::Current()->Is(value));
    if (changed) {
        emit targetDeviceFamilyChanged();
    }
}

}  // namespace rewinda::uikit
