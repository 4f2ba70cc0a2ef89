/*
 * Returns an identifier from memory if it has been read before, otherwise from the settings, and
 * otherwise creates and stores a new one.
 */
#include "shell/services/DeviceIdService.h"

#include <QUuid>

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

DeviceIdService::DeviceIdService(QString deviceIdKey, std::shared_ptr<IAppLocalSettings> appLocalSettings)
    : _deviceIdKey(std::move(deviceIdKey)), _appLocalSettings(std::move(appLocalSettings)) {
    data::Ensure::NotNull(QStringLiteral("appLocalSettings"), _appLocalSettings);
    data::Ensure::NotNullOrEmpty(QStringLiteral("deviceIdKey"), _deviceIdKey);
}

QString DeviceIdService::DeviceId() {
    // A null string marks "not read yet", so the settings are consulted until a non-null value is
    // held.
    if (_deviceId.isNull()) {
        _deviceId = ReadOrCreateDeviceId();
    }
    return _deviceId;
}

QString DeviceIdService::NewDeviceId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString DeviceIdService::ReadOrCreateDeviceId() {
    const QVariant stored = _appLocalSettings->Get(_deviceIdKey);
    if (stored.isValid() && !stored.isNull()) {
        return stored.toString();
    }
    const QString created = NewDeviceId();
    // Stored before it is returned, so the next launch reads this same value.
    _appLocalSettings->Set(_deviceIdKey, created);
    return created;
}

}  // namespace rewinda::shell
