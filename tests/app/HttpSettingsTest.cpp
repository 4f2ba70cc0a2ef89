/*
 * Checks how the reply limit of the HTTP client options is derived from the deployment JSON: a
 * count of mebibytes becomes bytes, and a missing, zero or negative count leaves the client's
 * default.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "app/HttpSettings.h"
#include "data/cms/config/DeploymentSettings.h"
#include "support/StubDeployment.h"

namespace rewinda::testing {
namespace {

data::DeploymentSettings WithHttp(const QJsonObject& http) {
    QJsonObject json = StubDeploymentJson();
    // An empty object adds no "http" key, so the first case covers a deployment without that
    // section.
    if (!http.isEmpty()) {
        json.insert(QStringLiteral("http"), http);
    }
    return data::DeploymentSettings::FromJson(json, QStringLiteral("test"));
}

TEST(HttpSettingsTest, ReplyLimitComesFromTheDeploymentInWholeMebibytes) {
    const qint64 defaultLimit = platform::net::HttpClientOptions{}.maxReplyBytes;
    struct Case {
        QJsonObject http;
        qint64 expected;
    };
    // The qint64 first factor keeps the product in 64 bits: 64 gives 64 * 1024 * 1024 = 67108864
    // bytes.
    const Case cases[] = {
        {{}, defaultLimit},
        {{{QStringLiteral("maxReplyMiB"), 64}}, qint64(64) * 1024 * 1024},
        {{{QStringLiteral("maxReplyMiB"), 1}}, qint64(1) * 1024 * 1024},
        {{{QStringLiteral("maxReplyMiB"), 0}}, defaultLimit},
        {{{QStringLiteral("maxReplyMiB"), -5}}, defaultLimit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::HttpSettings::From(WithHttp(c.http)).maxReplyBytes, c.expected)
            << QJsonDocument(c.http).toJson(QJsonDocument::Compact).toStdString();
    }
}

TEST(HttpSettingsTest, ANonNumberIsABrokenDeploymentEntry) {
    EXPECT_ANY_THROW(
        app::HttpSettings::From(WithHttp({{QStringLiteral("maxReplyMiB"), QStringLiteral("lots")}})));
}

}  // namespace
}  // namespace rewinda::testing
