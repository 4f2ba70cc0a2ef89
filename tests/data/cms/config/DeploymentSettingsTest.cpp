/*
 * Checks that deployment settings load from a complete file and that a faulty one is reported with
 * enough detail to mend it. The failing cases run a load through FailureOf and compare the
 * message, which names the file and, for a bad setting, its dotted key.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/cms/config/DeploymentSettings.h"
#include "support/StubDeployment.h"

namespace rewinda::data {
namespace {

// Returns the message of a DeploymentSettingsException, or a null string when nothing is thrown,
// which then fails the caller's comparison. An exception of another type passes through and fails
// the test.
QString FailureOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const DeploymentSettingsException& e) {
        return e.Message();
    }
    return QString();
}

TEST(DeploymentSettingsTest, TheRepositoryStubFileIsComplete) {
    const auto settings =
        DeploymentSettings::Load(QStringLiteral(REWINDA_SOURCE_DIR "/deployment/stub.json"));
    EXPECT_EQ(settings.Text(QStringLiteral("hosts.stub")), QStringLiteral("http://127.0.0.1:8765"));
    EXPECT_EQ(settings.Key16(QStringLiteral("keys.streamToken.STUB.key")).size(), 16);
}

TEST(DeploymentSettingsTest, ProblemsNameTheFileAndTheKey) {
    // The first 57 characters end just after "cannot ", so the wording that follows is left open.
    EXPECT_EQ(
        FailureOf([] { DeploymentSettings::Load(QStringLiteral("/nonexistent/deploy.json")); }).left(57),
        QStringLiteral("Deployment settings file /nonexistent/deploy.json cannot "));

    QJsonObject json = testing::StubDeploymentJson();
    // toObject returns a copy, so a change to a nested object takes effect only after each level
    // is inserted back into its parent, innermost first.
    QJsonObject hosts = json.value(QStringLiteral("hosts")).toObject();
    QJsonObject catalogue = hosts.value(QStringLiteral("catalogue")).toObject();
    catalogue.remove(QStringLiteral("INT"));
    hosts.insert(QStringLiteral("catalogue"), catalogue);
    json.insert(QStringLiteral("hosts"), hosts);
    EXPECT_EQ(FailureOf([&] { DeploymentSettings::FromJson(json, QStringLiteral("deploy.json")); }),
              QStringLiteral(
                  "Deployment settings file deploy.json: the setting \"hosts.catalogue.INT\" is missing"));

    // Starts again from an intact stub; otherwise the host removed above could be reported instead
    // of the key.
    json = testing::StubDeploymentJson();
    QJsonObject keys = json.value(QStringLiteral("keys")).toObject();
    QJsonObject token = keys.value(QStringLiteral("streamToken")).toObject();
    // The iv has the required 16 characters, which leaves the five-character key as the one fault
    // in the pair.
    token.insert(QStringLiteral("STUB"),
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("short")},
                             {QStringLiteral("iv"), QStringLiteral("StubTokenIV00001")}});
    keys.insert(QStringLiteral("streamToken"), token);
    json.insert(QStringLiteral("keys"), keys);
    EXPECT_EQ(
        FailureOf([&] { DeploymentSettings::FromJson(json, QStringLiteral("deploy.json")); }),
        QStringLiteral("Deployment settings file deploy.json: the setting \"keys.streamToken.STUB.key\" "
                       "must be 16 printable ASCII characters"));
}

TEST(DeploymentSettingsTest, NonJsonFileIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ \"hosts\": ");
    // Closing flushes the buffered text to disk, so that Load sees the truncated object.
    file.close();
    EXPECT_TRUE(FailureOf([&] { DeploymentSettings::Load(path); })
                    .startsWith(QStringLiteral("Deployment settings file ") + path +
                                QStringLiteral(" is not valid JSON")));
}

TEST(DeploymentSettingsTest, PathComesFromTheArgumentFirst) {
    EXPECT_EQ(DeploymentSettings::PathFromArguments({QStringLiteral("app"), QStringLiteral("--deployment"),
                                                     QStringLiteral("/etc/rewinda/live.json")}),
              QStringLiteral("/etc/rewinda/live.json"));
}

}  // namespace
}  // namespace rewinda::data
