#include "uikit/triggers/XboxDeviceFamilyTrigger.h"

#include "data/foundation/DeviceFamily.h"

namespace rewinda::uikit {

XboxDeviceFamilyTrigger::XboxDeviceFamilyTrigger(QObject* parent) : StateTriggerBase(parent) {
    SetActive(data::DeviceFamily::Current()->IsXbox());
}

void XboxDeviceFamilyTrigger::SetTriggerWhenNotXbox(bool value) {
    const bool changed = _triggerWhenNotXbox != value;
    _triggerWhenNotXbox = value;
    const bool isXbox = data::DeviceFamily::Current()->IsXbox();
    SetActive(value ? !isXbox : isXbox);
    if (changed) {
        emit triggerWhenNotXboxChanged();
    }
}

}  // namespace rewinda::uikit
