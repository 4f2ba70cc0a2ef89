/*
 * Supplies the settings that need the deployment or storage: both addresses are read through
 * DeploymentSettings::Current on each call, so they follow a later Install, while the device id
 * sits in a process-wide slot that has no lock.
 */
#include "data/cms/config/Settings.h"

#include "data/cms/config/DeploymentSettings.h"

namespace rewinda::data {

namespace {

QString& DeviceIdSlot() {
    static QString deviceId;
    return deviceId;
}

}  // namespace

QUrl Settings::ContentProviderAuthenticatedUrn() {
    return QUrl(DeploymentSettings::Current()->Text(QStringLiteral("contentProviderAuthenticatedUrn")));
}

QString Settings::FullAvatarUrlTemplate() {
    // The "{0}" is returned unfilled.
    return DeploymentSettings::Current()->Text(QStringLiteral("hosts.avatar")) +
           QStringLiteral("/avatar/{0}/avatar-body.png");
}

QString Settings::DeviceId() {
    return DeviceIdSlot();
}

void Settings::SetDeviceId(QString deviceId) {
    DeviceIdSlot() = std::move(deviceId);
}

}  // namespace rewinda::data
