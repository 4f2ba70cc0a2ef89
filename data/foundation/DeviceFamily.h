#pragma once

#include <QString>

#include <memory>

#include "data/foundation/IDeviceFamily.h"

namespace rewinda::data {

// The device family of this run, from the platform's family identifier ("Windows.Desktop",
// "Windows.Mobile", "Windows.Xbox").
class DeviceFamily final : public IDeviceFamily {
public:
    static constexpr QStringView XboxIdentifier = u"Windows.Xbox";

    // The one instance, created on first use from platform::system::DeviceInformation::FamilyIdentifier().
    static const std::shared_ptr<DeviceFamily>& Current();

    explicit DeviceFamily(QString deviceFamilyIdentifier);

    // Fixed when the identifier is set; exact, case-sensitive comparison.
    bool IsXbox() const override { return _isXbox; }
    // Computed on each read; exact, case-sensitive comparison.
    bool IsMobile() const;
    // Compares ignoring case; a null or empty candidate fails with ArgumentException.
    bool Is(const QString& candidateFamily) const;
    void OverrideDetectedDeviceFamily(const QString& deviceFamily);

    const QString& Identifier() const { return _deviceFamilyIdentifier; }

private:
    QString _deviceFamilyIdentifier;
    bool _isXbox = false;
};

}  // namespace rewinda::data
