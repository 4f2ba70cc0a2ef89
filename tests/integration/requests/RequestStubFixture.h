#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <memory>

#include "data/cms/config/DeploymentSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"
#include "support/RequestFailureLog.h"
#include "support/StubDeployment.h"
#include "support/StubSuiteFixture.h"

namespace rewinda::testing {

// One real stub per suite, reset before every test; the stub deployment moved onto its port is the
// deployment in force, and requests go through the real HTTP client.
class RequestStubFixture : public StubSuiteFixture, protected RequestFailureLog {
protected:
    void SetUp() override {
        StubSuiteFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        InstallDeployment(StubDeploymentJson(Stub().BaseUrl()));
    }

    static void InstallDeployment(const QJsonObject& json) {
        data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
            data::DeploymentSettings::FromJson(json, QStringLiteral("stub.json"))));
    }

    // The names of the headers a recorded request carried.
    static QSet<QString> HeaderNames(const QJsonValue& request) {
        QSet<QString> names;
        for (const QString& name : request[QStringLiteral("headers")].toObject().keys()) {
            names.insert(name);
        }
        return names;
    }
    static QString Header(const QJsonValue& request, const char* name) {
        return request[QStringLiteral("headers")][QLatin1String(name)].toString();
    }

    std::shared_ptr<platform::system::QtDispatcher> dispatcher =
        std::make_shared<platform::system::QtDispatcher>();
    std::shared_ptr<platform::net::HttpClient> http = std::make_shared<platform::net::HttpClient>(dispatcher);
};

}  // namespace rewinda::testing
