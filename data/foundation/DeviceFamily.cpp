/*
 * Holds one platform family identifier and answers questions about it. Detected and overridden
 * identifiers alike pass through OverrideDetectedDeviceFamily, which keeps the cached Xbox flag in
 * step with the text.
 */
#include "data/foundation/DeviceFamily.h"

#include "data/foundation/Ensure.h"
#include "platform/system/DeviceInformation.h"

namespace rewinda::data {

const std::shared_ptr<DeviceFamily>& DeviceFamily::Current() {
    // The static is initialized once, even with concurrent first calls; overriding the family on
    // this shared object changes the answer for all its holders.
    static const std::shared_ptr<DeviceFamily> current =
        std::make_shared<DeviceFamily>(platform::system::DeviceInformation::FamilyIdentifier());
    return current;
}

DeviceFamily::DeviceFamily(QString deviceFamilyIdentifier) {
    OverrideDetectedDeviceFamily(deviceFamilyIdentifier);
}

bool DeviceFamily::IsMobile() const {
    // "windows.mobile" fails here, though Is would match it to "Windows.Mobile".
    return _deviceFamilyIdentifier == u"Windows.Phone" || _deviceFamilyIdentifier == u"Windows.Mobile";
}

bool DeviceFamily::Is(const QString& candidateFamily) const {
    Ensure::NotNullOrEmpty(QStringLiteral("candidateFamily"), candidateFamily);
    return _deviceFamilyIdentifier.compare(candidateFamily, Qt::CaseInsensitive) == 0;
}

void DeviceFamily::OverrideDetectedDeviceFamily(const QString& deviceFamily) {
    _deviceFamilyIdentifier = deviceFamily;
    _isXbox = _deviceFamilyIdentifier == XboxIdentifier;
}

}  // namespace rewinda::data
