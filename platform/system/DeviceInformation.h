#pragma once

#include <QByteArray>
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

    // The kernel version in four parts, "6.1.0.13" from "6.1.0-13-amd64".
    static QString OsVersion();
    // The application's version as the build sets it, in four parts.
    static QString AppVersion();
    // From the firmware's description of the machine; "Unknown" where it gives none.
    static QString Manufacturer();
    static QString Model();
    // A stable identifier of this installation in GUID form (8-4-4-4-12 lower-case hexadecimal), derived
    // from the machine id with an application salt so the machine id itself is never sent anywhere.
    static QString DeviceId();

    // The pieces above, open to tests.
    static QString FourPartVersion(const QString& text);
    static QString DeviceIdFromMachineId(const QByteArray& machineId);
};

}  // namespace rewinda::platform::system
