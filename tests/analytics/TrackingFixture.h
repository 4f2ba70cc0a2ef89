/*
 * Runs the real tracking service against fakes, so tests can send messages and inspect what would
 * have been reported. Send puts a message on the messenger, the service handles it and calls the
 * Adobe service, and that calls the recording component, which Calls, Data and ActionKeys read.
 * Tests steer the outcome by changing public fields of the fakes between sends. Two times are
 * independent of each other: moving clock does not change dateTime's server time.
 */
#pragma once

#include <gtest/gtest.h>

#include "analytics/AdobeAnalyticsService.h"
#include "analytics/TrackingService.h"
#include "data/foundation/models/UserToken.h"
#include "support/FakeClock.h"
#include "support/RecordingAnalytics.h"

namespace rewinda::testing {

class FakeDeviceInfo final : public shell::IDeviceInfo {
public:
    QString family = QStringLiteral("Windows.Desktop");
    QString os = QStringLiteral("10.0.19045");
    QString app = QStringLiteral("1.2.3.4");
    QString manufacturer = QStringLiteral("Contoso");
    QString model = QStringLiteral("Box One");

    QString DeviceFamily() const override { return family; }
    QString OsVersion() const override { return os; }
    QString AppVersion() const override { return app; }
    QString DeviceManufacturer() const override { return manufacturer; }
    QString DeviceModel() const override { return model; }
    QString DeviceId() const override { return QStringLiteral("device-1"); }
};

// Returns one constant id, so reports do not vary between runs.
class FakeAnalyticsDeviceId final : public shell::IAnalyticsDeviceIdService {
public:
    QString DeviceId() override { return QStringLiteral("0b1c2d3e-0000-4000-8000-00000000abcd"); }
};

// Always online and free of charge; only the connection type can be changed by a test.
class FakeInternetConnection final : public shell::IInternetConnectionService {
public:
    shell::ConnectionType type = shell::ConnectionType::Wifi;

    bool HasNoInternetConnection() const override { return false; }
    bool IsCurrentNetworkConnectionChargeable() const override { return false; }
    shell::ConnectionType GetConnectionType() const override { return type; }
};

// All three readings return the one field, so they never disagree, and time stands still unless a
// test changes it.
class FakeDateTimeService final : public data::IDateTimeService {
public:
    data::DateTime serverNow = data::DateTime(2026, 3, 10, data::DateTimeKind::Utc).AddHours(20);

    data::DateTime Now() const override { return serverNow; }
    data::DateTime UtcNow() const override { return serverNow; }
    data::DateTime ServerNow() const override { return serverNow; }
    // Completes at once, inside the call. The check is needed because calling an empty
    // std::function throws.
    void UpdateServerTimeAsync(std::function<void()> done) override {
        if (done) {
            done();
        }
    }
};

// The token is the whole state: setting it signs the user in, and null means signed out. The
// sign-in and sign-out calls do nothing and never run their callbacks.
class FakeSignInService final : public data::ISignInService {
public:
    std::shared_ptr<data::UserToken> token;

    bool IsSignedIn() const override { return token != nullptr; }
    std::shared_ptr<data::UserToken> UserToken() const override { return token; }
    void SignIn(const QString&, const QString&, data::UserTokenCallback,
                data::AuthenticationErrorCallback) override {}
    void SignIn(const QString&, data::UserTokenCallback, data::AuthenticationErrorCallback) override {}
    void SignOut(std::function<void()>, data::ErrorCallback) override {}
};

// The whole analytics subsystem started on a messenger of its own, reporting into a recording
// component, with a device clock the test moves.
class TrackingFixture : public ::testing::Test {
protected:
    // Construction alone registers no listener; messages are handled only after Initialize. Test
    // classes that override this must call it before they send anything.
    void SetUp() override {
        tracking = std::make_unique<analytics::TrackingService>(
            deviceInfo, deviceId, connection, adobe, extractor, dateTime, signIn,
            analytics::TrackingEnvironment{messenger, clock});
        tracking->Initialize();
    }

    // T is deduced from the argument, so the messenger is called with the message's own type, not
    // a common base.
    template <typename T>
    void Send(const T& message) {
        messenger->Send(message);
    }

    const std::vector<RecordingAnalytics::Call>& Calls() const { return component->Calls(); }
    // The context data of the last report.
    const platform::analytics::ContextDictionary& Data() const { return component->Last().contextData; }
    // The action keys of the last report (keys that carry themselves as value), in order.
    QStringList ActionKeys() const {
        QStringList keys;
        for (const auto& entry : Data().Entries()) {
            // An entry such as tavio.video_type with the value catchup fails both tests. Entry
            // order is kept, so callers can compare whole lists.
            if (entry.key.startsWith(u"tavio.action.") && entry.key == entry.value) {
                keys << entry.key;
            }
        }
        return keys;
    }

    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<RecordingAnalytics> component = std::make_shared<RecordingAnalytics>();
    // Must stay below component: members are initialized in declaration order, and this one takes
    // that pointer.
    std::shared_ptr<analytics::AdobeAnalyticsService> adobe =
        std::make_shared<analytics::AdobeAnalyticsService>(component);
    std::shared_ptr<FakeDeviceInfo> deviceInfo = std::make_shared<FakeDeviceInfo>();
    std::shared_ptr<FakeAnalyticsDeviceId> deviceId = std::make_shared<FakeAnalyticsDeviceId>();
    std::shared_ptr<FakeInternetConnection> connection = std::make_shared<FakeInternetConnection>();
    std::shared_ptr<shell::WebExceptionDataExtractor> extractor =
        std::make_shared<shell::WebExceptionDataExtractor>();
    std::shared_ptr<FakeDateTimeService> dateTime = std::make_shared<FakeDateTimeService>();
    std::shared_ptr<FakeSignInService> signIn = std::make_shared<FakeSignInService>();
    // Declared last and therefore destroyed first, while the messenger and the fakes still exist.
    // Tests may also reset it early to check that listening stops.
    std::unique_ptr<analytics::TrackingService> tracking;
};

}  // namespace rewinda::testing
