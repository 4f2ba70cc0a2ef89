/*
 * Checks the device details that the application reports: a four-part system version, an
 * identifier derived from the machine id, and the maker and model names. Fixed inputs pin down the
 * parsing and the derivation. Calls that read the real machine are checked only for properties
 * that hold on any host, such as being stable or not empty.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSysInfo>

#include "platform/system/DeviceInformation.h"

namespace rewinda::platform::system {
namespace {

using namespace Qt::StringLiterals;

TEST(DeviceInformationTest, VersionsHaveFourParts) {
    const std::vector<std::pair<QString, QString>> cases = {
        {u"6.1.0-13-amd64"_s, u"6.1.0.13"_s}, {u"5.15.167.4-microsoft-standard-WSL2"_s, u"5.15.167.4"_s},
        {u"0.1.0"_s, u"0.1.0.0"_s},           {u""_s, u"0.0.0.0"_s},
        {u"70000.1"_s, u"4464.1.0.0"_s},  // each part is 16 bits
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DeviceInformation::FourPartVersion(text), expected) << text.toStdString();
    }
    EXPECT_EQ(DeviceInformation::OsVersion().count(u'.'), 3);
}

TEST(DeviceInformationTest, DeviceIdIsAStableGuidThatHidesTheMachineId) {
    const QByteArray machineId = "4c4c4544004a3510804bb4c04f4e3332";
    const QString id = DeviceInformation::DeviceIdFromMachineId(machineId);
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s)
                    .match(id)
                    .hasMatch())
        << id.toStdString();
    // A machine id read from a file may end in a newline, which must not change the result.
    EXPECT_EQ(DeviceInformation::DeviceIdFromMachineId(machineId + "\n"), id);
    EXPECT_NE(DeviceInformation::DeviceIdFromMachineId("5c4c4544004a3510804bb4c04f4e3332"), id);
    // The dashes are removed first, so a piece of the machine id that runs across two groups would
    // still be found.
    EXPECT_FALSE(QString(id).remove(u'-').contains(QString::fromLatin1(machineId.left(8))));

    EXPECT_EQ(DeviceInformation::DeviceId(), DeviceInformation::DeviceId());
    const QByteArray real = QSysInfo::machineUniqueId();
    // Every string contains the empty string, so without this check the test would fail on a host
    // that has no machine id.
    if (!real.isEmpty()) {
        EXPECT_FALSE(DeviceInformation::DeviceId().remove(u'-').contains(QString::fromLatin1(real.left(12))));
    }
    EXPECT_FALSE(DeviceInformation::Manufacturer().isEmpty());
    EXPECT_FALSE(DeviceInformation::Model().isEmpty());
}

}  // namespace
}  // namespace rewinda::platform::system
