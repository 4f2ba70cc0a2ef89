/*
 * Reads and writes two launch settings, falling back to a default when the stored type is not the
 * expected one.
 */
#include "shell/services/LocalSettings.h"

namespace rewinda::shell {

bool LocalSettings::IsFirstLaunch() const {
    const QVariant value = _appLocalSettings->Get(IsFirstLaunchKey.toString());
    // The type must match exactly: a stored string "false" is not converted and gives true.
    return value.metaType() == QMetaType::fromType<bool>() ? value.toBool() : true;
}

void LocalSettings::SetIsFirstLaunch(bool value) {
    _appLocalSettings->Set(IsFirstLaunchKey.toString(), value);
}

int LocalSettings::LaunchCounter() const {
    const QVariant value = _appLocalSettings->Get(LaunchCounterKey.toString());
    return value.metaType() == QMetaType::fromType<int>() ? value.toInt() : 0;
}

void LocalSettings::SetLaunchCounter(int value) {
    _appLocalSettings->Set(LaunchCounterKey.toString(), value);
}

}  // namespace rewinda::shell
