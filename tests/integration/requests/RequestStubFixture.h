#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <memory>

#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "platform/mvvm/Messenger.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"
#include "support/MessengerRecorder.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"

namespace rewinda::testing {

// Marks the moment a failure callback ran, so that the recorder orders it among the messages.
struct FailureCallbackRan {};

// One real stub per suite, reset before every test; the stub deployment moved onto its port is the
// deployment in force, and requests go through the real HTTP client.
class RequestStubFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _stub = std::make_unique<StubService>();
        QString error;
        ASSERT_TRUE(_stub->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite() { _stub.reset(); }

    void SetUp() override {
        ASSERT_TRUE(_stub && _stub->IsRunning()) << "the stub is not running";
        ASSERT_TRUE(_stub->Reset());
        InstallDeployment(StubDeploymentJson(_stub->BaseUrl()));
        recorder.Record<data::NavigateToErrorMessage>().Record<FailureCallbackRan>();
    }

    static void InstallDeployment(const QJsonObject& json) {
        data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
            data::DeploymentSettings::FromJson(json, QStringLiteral("stub.json"))));
    }

    static StubService& Stub() { return *_stub; }

    data::ErrorCallback RecordFailure() {
        return [this](const data::Error& error) {
            lastError = error;
            messenger->Send(FailureCallbackRan{});
        };
    }
    int Failures() const { return recorder.Count<FailureCallbackRan>(); }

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
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    MessengerRecorder recorder{messenger};
    data::Error lastError;

private:
    static inline std::unique_ptr<StubService> _stub;
};

}  // namespace rewinda::testing
