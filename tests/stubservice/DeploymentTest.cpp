/*
 * Loads the stub deployment file through Deployment::Load and checks both outcomes: the complete
 * file yields a deployment whose hosts point at the address passed in, and a spoiled copy yields
 * none, plus an error naming the offending entry. The spoiled copies are edited in memory from the
 * real stub.json, so each differs from a loadable file in one respect. Both tests find that file
 * through the same path helper.
 */
#include "Deployment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>

namespace rewinda::stub {
namespace {

using namespace Qt::StringLiterals;

// The environment variable, when set, takes the place of the source path compiled into the binary.
QString StubDeployment() {
    return qEnvironmentVariable("REWINDA_SOURCE_DIR", QString::fromUtf8(REWINDA_SOURCE_DIR)) +
           u"/deployment/stub.json"_s;
}

// Searches string values depth first and stops at the first hit. Object keys are not compared, and
// any other kind of value, arrays included, counts as no match.
bool ContainsText(const QJsonValue& value, const QString& text) {
    if (value.isString()) {
        return value.toString().contains(text);
    }
    if (value.isObject()) {
        for (const QJsonValue& child : value.toObject()) {
            if (ContainsText(child, text)) {
                return true;
            }
        }
    }
    return false;
}

TEST(DeploymentTest, StubDeploymentPointsEveryHostAtTheStub) {
    QString error;
    const auto deployment = Deployment::Load(StubDeployment(), u"http://127.0.0.1:4242"_s, &error);
    ASSERT_TRUE(deployment) << error.toStdString();
    EXPECT_FALSE(ContainsText(deployment->Json(), u":8765"_s)) << "every host is moved to the stub's address";
    for (const char* path :
         {"hosts.catalogue.PROD", "hosts.configuration.PROD", "adServer.production.plainHost",
          "serverTimeUrl", "analytics.collectorUrl", "hosts.faq", "storeUrl"}) {
        EXPECT_TRUE(deployment->Text(QString::fromUtf8(path)).startsWith(u"http://127.0.0.1:4242"_s)) << path;
    }
    EXPECT_TRUE(deployment->CatalogueServiceKey(u"STUB"_s).isNull());
    EXPECT_EQ(deployment->CatalogueServiceKey(u"PROD"_s).size(), 32);
    EXPECT_EQ(deployment->StreamTokenKey(u"STUBPREFREEWHEEL"_s), deployment->StreamTokenKey(u"STUB"_s));
    EXPECT_EQ(deployment->StreamTokenIV(u"PROD"_s).size(), 16);
    EXPECT_EQ(deployment->Text(u"adServer.production.networkId"), u"481516"_s);
}

TEST(DeploymentTest, RefusesAnIncompleteFile) {
    QFile source(StubDeployment());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QJsonObject complete = QJsonDocument::fromJson(source.readAll()).object();
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"no store url", [](QJsonObject& json) { json.remove(u"storeUrl"_s); }, "storeUrl"},
        {"short stream-token key",
         [](QJsonObject& json) {
             // QJsonObject values are copies, so the changed tokens have to be stored back level
             // by level, into keys and then into json. Without that the edit would be lost and the
             // file would still load.
             QJsonObject keys = json[u"keys"_s].toObject();
             QJsonObject tokens = keys[u"streamToken"_s].toObject();
             // The key has 5 characters while the iv keeps its 16, so the error has to name the
             // key.
             tokens[u"PROD"_s] = QJsonObject{{u"key"_s, u"short"_s}, {u"iv"_s, u"0123456789abcdef"_s}};
             keys[u"streamToken"_s] = tokens;
             json[u"keys"_s] = keys;
         },
         "keys.streamToken.PROD.key"},
    };
    QTemporaryDir dir;
    for (const Case& one : cases) {
        // Each case starts from a fresh copy, so one case's damage does not carry over to the
        // next.
        QJsonObject json = complete;
        one.spoil(json);
        QFile file(dir.filePath(u"deployment.json"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(json).toJson());
        // QFile buffers its writes, so the file is closed before Load opens it by name.
        file.close();
        QString error;
        EXPECT_FALSE(Deployment::Load(file.fileName(), u"http://127.0.0.1:1"_s, &error)) << one.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(one.expected)))
            << one.name << ": " << error.toStdString();
    }
}

}  // namespace
}  // namespace rewinda::stub
