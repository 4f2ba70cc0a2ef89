#include <gtest/gtest.h>

#include <QJsonArray>

#include "data/cms/config/DeploymentSettings.h"

using rewinda::data::DeploymentSettings;

TEST(DeploymentSettingsStubTest, MovesEveryStubAddressAndNothingElse) {
    QJsonObject hosts{{QStringLiteral("web"), QStringLiteral("http://127.0.0.1:8765/a")},
                      {QStringLiteral("other"), QStringLiteral("https://example.org/http://127.0.0.1:8765")}};
    const QJsonObject json{{QStringLiteral("stubBaseUrl"), QStringLiteral("http://127.0.0.1:8765")},
                           {QStringLiteral("hosts"), hosts},
                           {QStringLiteral("list"), QJsonArray{QStringLiteral("http://127.0.0.1:8765")}},
                           {QStringLiteral("port"), 8765}};
    const QJsonObject moved =
        DeploymentSettings::MoveStubAddresses(json, QStringLiteral("http://127.0.0.1:9999/"));
    EXPECT_EQ(moved[QStringLiteral("hosts")][QStringLiteral("web")].toString(),
              QStringLiteral("http://127.0.0.1:9999/a"));
    EXPECT_EQ(moved[QStringLiteral("hosts")][QStringLiteral("other")], hosts[QStringLiteral("other")]);
    EXPECT_EQ(moved[QStringLiteral("list")].toArray().at(0).toString(),
              QStringLiteral("http://127.0.0.1:9999"));
    EXPECT_EQ(moved[QStringLiteral("port")].toInt(), 8765);
    EXPECT_EQ(DeploymentSettings::MoveStubAddresses(json, QString()), json);
}
