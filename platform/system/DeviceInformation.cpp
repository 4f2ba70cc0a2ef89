#include "platform/system/DeviceInformation.h"

#include <QCoreApplication>
#include <QStringList>

namespace rewinda::platform::system {

namespace {

QString SettingFromCommandLine() {
    const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--device-family" && i + 1 < args.size()) {
            return args.at(i + 1);
        }
        if (arg.startsWith(u"--device-family=")) {
            return arg.mid(qsizetype(sizeof("--device-family=") - 1));
        }
    }
    return {};
}

}  // namespace

QString DeviceInformation::IdentifierForSetting(const QString& setting) {
    const QString value = setting.trimmed().toLower();
    if (value == u"desktop") {
        return QStringLiteral("Windows.Desktop");
    }
    if (value == u"mobile") {
        return QStringLiteral("Windows.Mobile");
    }
    if (value == u"xbox") {
        return QStringLiteral("Windows.Xbox");
    }
    return {};
}

QString DeviceInformation::FamilyIdentifier() {
    static const QString identifier = [] {
        QString setting = SettingFromCommandLine();
        if (setting.isEmpty()) {
            setting = qEnvironmentVariable("REWINDA_DEVICE_FAMILY");
        }
        const QString mapped = IdentifierForSetting(setting);
        return mapped.isNull() ? QStringLiteral("Windows.Desktop") : mapped;
    }();
    return identifier;
}

}  // namespace rewinda::platform::system
