/*
 * Answers questions about the machine and the build from the command line, the environment, Qt's
 * system information and the firmware files. The family and the device id are worked out on first
 * use and held in function statics, so later calls return the same value for the rest of the run.
 * Versions pass through FourPartVersion, which gives them all one shape.
 */
#include "platform/system/DeviceInformation.h"

#include "platform/system/BuildInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

namespace rewinda::platform::system {

namespace {

QString SettingFromCommandLine() {
    const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A trailing flag with no value after it matches neither form, so the result stays empty
        // and the environment variable gets its turn.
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
    // The first call fixes the answer, so it has to come after the application object exists;
    // before that the argument list is empty and only the environment variable counts.
    static const QString identifier = [] {
        QString setting = SettingFromCommandLine();
        if (setting.isEmpty()) {
            setting = qEnvironmentVariable("REWINDA_DEVICE_FAMILY");
        }
        const QString mapped = IdentifierForSetting(setting);
        // An unknown or missing setting maps to a null string and ends up as desktop.
        return mapped.isNull() ? QStringLiteral("Windows.Desktop") : mapped;
    }();
    return identifier;
}

namespace {

QString FirmwareText(const char* path) {
    QFile file(QString::fromLatin1(path));
    const QString text =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

}  // namespace

QString DeviceInformation::FourPartVersion(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList parts;
    auto it = number.globalMatch(text);
    while (it.hasNext() && parts.size() < 4) {
        parts.append(QString::number(it.next().captured().toULongLong() & 0xffff));
    }
    while (parts.size() < 4) {
        parts.append(QStringLiteral("0"));
    }
    return parts.join(u'.');
}

QString DeviceInformation::OsVersion() {
    return FourPartVersion(QSysInfo::kernelVersion());
}

QString DeviceInformation::AppVersion() {
    return FourPartVersion(BuildInfo::ApplicationVersion());
}

QString DeviceInformation::Manufacturer() {
    return FirmwareText("/sys/class/dmi/id/sys_vendor");
}

QString DeviceInformation::Model() {
    return FirmwareText("/sys/class/dmi/id/product_name");
}

QString DeviceInformation::DeviceIdFromMachineId(const QByteArray& machineId) {
    // Without a machine id the host name is the seed, and the result then changes when the host is
    // renamed.
    const QByteArray seed =
        machineId.trimmed().isEmpty() ? QSysInfo::machineHostName().toUtf8() : machineId.trimmed();
    // The prefix is part of the hashed input, so altering it gives each device a new id. The first
    // 32 hex digits are kept, which the slices below use up exactly: 8 + 4 + 4 + 4 + 12.
    const QByteArray hex =
        QCryptographicHash::hash("rewinda-device-id:" + seed, QCryptographicHash::Sha256).toHex().left(32);
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

QString DeviceInformation::DeviceId() {
    static const QString id = DeviceIdFromMachineId(QSysInfo::machineUniqueId());
    return id;
}

}  // namespace rewinda::platform::system
