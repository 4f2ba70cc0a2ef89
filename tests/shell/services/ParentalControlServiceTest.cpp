/*
 * Tests how parental control settings are saved, read back, verified, deleted and announced, and
 * which ratings then ask for a PIN. The service works through a storage device over an in-memory
 * folder, and answers arrive by callback once the scheduler has run, so the helpers pump it before
 * returning. After a save or delete the service tells the rest of the app through a messenger
 * event, which the recorder keeps for the tests. The event and the cache reflect what storage
 * holds, not what the caller asked for.
 */
#include <gtest/gtest.h>

#include "data/cms/storage/CmsStorageDevice.h"
#include "data/cms/storage/ParentalControlSettingsUpdatedEvent.h"
#include "data/foundation/Exception.h"
#include "shell/services/ParentalControlService.h"
#include "shell/services/PinRequirement.h"
#include "support/InMemoryFolder.h"
#include "support/ManualScheduler.h"
#include "support/MessengerRecorder.h"

using namespace rewinda;
using data::AgeBand;
using data::ParentalControlSettings;
using shell::ParentalControlService;

namespace {

// A storage device of another kind: it keeps nothing and answers every save with false.
class RefusingStorageDevice final : public data::ICmsStorageDevice {
public:
    // The answer comes before the call returns, so no scheduler run is needed to see the refusal.
    void SavePINToTitle(bool, QString, AgeBand, SavedCallback callback) override { callback(false); }
    void ParentalPinExists(std::function<void(std::shared_ptr<ParentalControlSettings>)> callback) override {
        callback(nullptr);
    }
    void SaveUserDataToTitle(QString, std::shared_ptr<data::QzUserModel>, SavedCallback callback) override {
        callback(false);
    }
    void RetrieveUserDataFromTitle(QString,
                                   std::function<void(std::shared_ptr<data::QzUserModel>)> c) override {
        c(nullptr);
    }
    // This and the two calls after it never invoke their callback, so a test that waited for one
    // of them would get no answer.
    void SaveCookiePolicyOfferedToTitle(bool, SavedCallback) override {}
    void CookiePolicyExists(std::function<void(std::shared_ptr<data::TitleStateSettings>)>) override {}
    void ClientPropertiesExists(std::function<void(const QDomDocument&)>) override {}
    void SaveClientProperties(const QDomDocument&) override {}
};

// Connects the service to a real storage device over a folder in memory. The recorder is
// subscribed in SetUp, before a test acts, so that it misses no announcement.
struct ParentalControlFixture : ::testing::Test {
    std::shared_ptr<rewinda::testing::ManualScheduler> ui =
        std::make_shared<rewinda::testing::ManualScheduler>();
    std::shared_ptr<rewinda::testing::InMemoryFolder> folder =
        std::make_shared<rewinda::testing::InMemoryFolder>();
    std::shared_ptr<data::CmsStorageDevice> device = std::make_shared<data::CmsStorageDevice>(folder, ui);
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    rewinda::testing::MessengerRecorder recorder{messenger};
    ParentalControlService service;

    void SetUp() override {
        service.SetStorageDevice(device);
        service.SetMessenger(messenger);
        recorder.Record<data::ParentalControlSettingsUpdatedEvent>();
    }

    // The optional stays empty if the callback is never called, which lets a test tell a missing
    // answer from a refusal. The local is captured by reference, so the scheduler has to run
    // before the method returns.
    std::optional<bool> Set(const QString& pin, AgeBand band) {
        std::optional<bool> answer;
        service.SetParentalControlSettings(pin, band, [&](bool saved) { answer = saved; });
        ui->RunPending();
        return answer;
    }
    // Null here can mean either that the callback gave null or that it was not called.
    std::shared_ptr<ParentalControlSettings> Read() {
        std::shared_ptr<ParentalControlSettings> settings;
        service.GetParentalControlSettings([&](std::shared_ptr<ParentalControlSettings> s) { settings = s; });
        ui->RunPending();
        return settings;
    }
};

}  // namespace

TEST_F(ParentalControlFixture, SaveAnnouncesTheSettingsReadBackAndFillsTheCache) {
    EXPECT_EQ(service.CachedParentalControlSettings(), nullptr);
    EXPECT_EQ(Set(QStringLiteral("1234"), AgeBand::Under18), true);

    const auto announced = recorder.Last<data::ParentalControlSettingsUpdatedEvent>();
    // Guards both the event and its settings, because the following lines dereference them.
    ASSERT_TRUE(announced && announced->Settings());
    EXPECT_EQ(announced->Settings()->AgeBand(), AgeBand::Under18);
    // Compares pointers: the cache holds the very object that was announced, not an equal copy.
    EXPECT_EQ(service.CachedParentalControlSettings(), announced->Settings());
    // The record carries a verifier: the PIN itself is neither handed out nor stored.
    EXPECT_NE(announced->Settings()->PinCode(), u"1234");
    EXPECT_FALSE(folder->ReadFile(QStringLiteral("ParentalControlData.xml"))->contains("1234"));
}

TEST_F(ParentalControlFixture, FailedSaveStillAnswersAndAnnouncesWhatIsStored) {
    ASSERT_EQ(Set(QStringLiteral("1234"), AgeBand::Over18), true);
    folder->FailWritesTo(QStringLiteral("ParentalControlData.xml"));
    // The first save announced Over18 as well. Without clearing, that older event would satisfy
    // the checks below even if the failed save announced nothing.
    recorder.Clear();

    EXPECT_EQ(Set(QStringLiteral("9999"), AgeBand::Under18), false);
    const auto announced = recorder.Last<data::ParentalControlSettingsUpdatedEvent>();
    ASSERT_TRUE(announced && announced->Settings());
    // The caller asked for 9999 and Under18, but the write failed, so listeners are told of the
    // stored Over18 and 1234. Announcing the request would leave them with settings that are not
    // in force.
    EXPECT_EQ(announced->Settings()->AgeBand(), AgeBand::Over18);
    EXPECT_TRUE(announced->Settings()->MatchesPin(QStringLiteral("1234")));
}

TEST_F(ParentalControlFixture, VerifyPinChecksAgainstTheStoredVerifier) {
    // Pumps the scheduler for each candidate, since the answer depends on settings read from
    // storage.
    const auto verify = [&](const QString& candidate) {
        std::optional<bool> answer;
        service.VerifyPin(candidate, [&](bool ok) { answer = ok; });
        ui->RunPending();
        return answer;
    };
    EXPECT_EQ(verify(QStringLiteral("1234")), false);  // no PIN set yet
    ASSERT_EQ(Set(QStringLiteral("1234"), AgeBand::Under18), true);
    EXPECT_EQ(verify(QStringLiteral("1234")), true);
    EXPECT_EQ(verify(QStringLiteral("1235")), false);
    EXPECT_EQ(verify(QString()), false);
}

TEST_F(ParentalControlFixture, DeleteRemovesTheSettingsClearsTheCacheAndAnnouncesNone) {
    ASSERT_EQ(Set(QStringLiteral("1234"), AgeBand::Under18), true);
    ASSERT_TRUE(service.CachedParentalControlSettings());
    recorder.Clear();

    std::optional<bool> answer;
    // Starts as true so that the check below fails if the continuation never runs.
    bool cachedSeenByContinuation = true;
    service.DeleteParentalControlSettings([&](bool deleted) {
        answer = deleted;
        // Reads the cache from inside the callback: it must already be empty when the caller is
        // told of the deletion, or the caller could act on settings that no longer exist.
        cachedSeenByContinuation = service.CachedParentalControlSettings() != nullptr;
        throw data::InvalidOperationException();  // a failing caller does not stop the announcement
    });
    ui->RunPending();

    EXPECT_EQ(answer, true);
    EXPECT_FALSE(cachedSeenByContinuation);
    ASSERT_EQ(recorder.Count<data::ParentalControlSettingsUpdatedEvent>(), 1);
    // A deletion is announced as an event with null settings, so receivers have to handle null.
    EXPECT_EQ(recorder.Last<data::ParentalControlSettingsUpdatedEvent>()->Settings(), nullptr);
    // Reading after a deletion gives a settings object without a PIN, not null.
    EXPECT_FALSE(Read()->PinExists());
}

TEST_F(ParentalControlFixture, DeleteOnAnotherStorageDeviceFailsInsteadOfHanging) {
    service.SetStorageDevice(std::make_shared<RefusingStorageDevice>());
    std::optional<bool> answer;
    service.DeleteParentalControlSettings([&](bool deleted) { answer = deleted; });
    ui->RunPending();
    // The device is not the kind that can delete, so the answer is false and nothing is announced,
    // as no settings have changed.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(recorder.Total(), 0);
}

TEST_F(ParentalControlFixture, OperationsThatAreNotProvidedFail) {
    // These throw from the call itself and do not report through the callback, so a caller has to
    // be ready for the exception.
    EXPECT_THROW(service.ResetParentalControlSettings(QStringLiteral("token"), [](bool) {}),
                 data::NotImplementedException);
    EXPECT_THROW(service.SetCookiePolicyHasBeenOffered([](bool) {}), data::NotImplementedException);
    EXPECT_THROW(service.GetCookiePolicySettings([](auto) {}), data::NotImplementedException);
}

TEST(PinRequirement, ProtectsRatingsFromTheBandsThreshold) {
    struct Case {
        bool pinSet;
        AgeBand band;
        int rating;
        bool required;
    };
    // Under18 asks from rating 16 on, as 15 passes and 16 does not; Over18 lets 16 through and
    // asks at 18. Without a PIN even 18 is not held back, whatever the band.
    const Case cases[] = {
        {true, AgeBand::Under18, 15, false},  {true, AgeBand::Under18, 16, true},
        {true, AgeBand::Over18, 16, false},   {true, AgeBand::Over18, 18, true},
        {false, AgeBand::Under18, 18, false},
    };
    for (const auto& c : cases) {
        auto settings = std::make_shared<data::ParentalControlSettingsW8>();
        settings->SetAgeBand(c.band);
        if (c.pinSet) {
            // Any text will do, because the decision depends on whether a PIN is set and nothing
            // is matched against it.
            settings->SetPinCode(QStringLiteral("verifier"));
        }
        auto episode = std::make_shared<data::EpisodeModel>();
        episode->SetAgeRating(c.rating);
        EXPECT_EQ(shell::PinRequirement::IsPinRequired(settings, episode), c.required) << c.rating;
    }
    // Missing settings mean no PIN is required.
    EXPECT_FALSE(shell::PinRequirement::IsPinRequired(nullptr, std::make_shared<data::EpisodeModel>()));
}
