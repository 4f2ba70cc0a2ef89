#pragma once

#include <QString>

namespace rewinda::platform::system {

// What the device says about itself. The family is chosen once per run by the setting
// `--device-family desktop|mobile|xbox` (or REWINDA_DEVICE_FAMILY) and reported with the platform's
// identifiers ("Windows.Desktop", "Windows.Mobile", "Windows.Xbox") that the foundation reads.
class DeviceInformation {
public:
    // The family identifier in force for this run; "Windows.Desktop" unless the setting says otherwise.
    static QString FamilyIdentifier();

    // Maps a setting value (desktop, mobile, xbox; any case) to its identifier; null when unknown.
    static QString IdentifierForSetting(const QString& setting);
};

}  // namespace rewinda::platform::system
