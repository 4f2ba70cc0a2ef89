#pragma once

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>
#include <optional>

#include "data/cms/assets/IAssetDataProvider.h"
#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/foundation/IDeviceFamily.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/services/GuidanceSessionService.h"
#include "shell/services/GuidanceSessionTimerService.h"
#include "shell/services/IUserSignIn.h"
#include "shell/services/ParentalControlService.h"
#include "support/FakeDateTimeService.h"
#include "support/InMemoryLocalSettings.h"
#include "support/ManualScheduler.h"
#include "support/MessengerRecorder.h"

namespace rewinda::testing {

class FakeUserSignIn final : public shell::IUserSignIn {
public:
    platform::Event<bool>& SignInChanged() override { return changed; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(const QString&, const QString&, SignInCompletion) override {}
    void SignOut() override {}

    bool signedIn = false;
    platform::Event<bool> changed;
};

class FakeDeviceFamily final : public data::IDeviceFamily {
public:
    bool IsXbox() const override { return xbox; }
    bool xbox = false;
};

// Answers from the event loop, as the real provider does: with a record asking for sign-in or not, or
// with a failure.
class FakeAssetProvider final : public data::IAssetDataProvider {
public:
    void GetAssetInformation(const std::shared_ptr<data::EpisodeModel>&,
                             data::AssetInformationCallback callback, bool navigateToErrorPage,
                             data::ErrorCallback onError) override;

    std::shared_ptr<ManualScheduler> ui;
    bool requiresSignIn = false;
    bool fails = false;
    int requests = 0;
    bool lastNavigateToErrorPage = false;
};

// Parental-control settings and the viewer's stored positions, answered from the event loop.
class FakeStorageDevice final : public data::ICmsStorageDevice {
public:
    void SavePINToTitle(bool, QString, data::AgeBand, SavedCallback callback) override;
    void ParentalPinExists(
        std::function<void(std::shared_ptr<data::ParentalControlSettings>)> callback) override;
    void SaveUserDataToTitle(QString, std::shared_ptr<data::QzUserModel>, SavedCallback callback) override;
    void RetrieveUserDataFromTitle(QString gamerId,
                                   std::function<void(std::shared_ptr<data::QzUserModel>)> callback) override;
    void SaveCookiePolicyOfferedToTitle(bool, SavedCallback) override {}
    void CookiePolicyExists(std::function<void(std::shared_ptr<data::TitleStateSettings>)>) override {}
    void ClientPropertiesExists(std::function<void(const QDomDocument&)>) override {}
    void SaveClientProperties(const QDomDocument&) override {}

    std::shared_ptr<ManualScheduler> ui;
    std::shared_ptr<data::ParentalControlSettings> settings;
    std::shared_ptr<data::QzUserModel> user;
    int userReads = 0;
    QString lastGamerId;
};

// A window with a frame showing a brand page, whose dialog and player pages are plain pages, and a
// container holding the workflow's services: fakes at the edges, the real guidance-session and
// parental-control services in between. Time and posted work run on a ManualScheduler.
class WorkflowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::shared_ptr<data::EpisodeModel> Episode(int ageRating, const QString& guidance = {});
    void SetPin(data::AgeBand band);
    void StoreProgress(const QString& mediaAssetId, int daysAgo, int positionSeconds);
    // Starts a request the way a tile does and lets the event loop run.
    void Play(const std::shared_ptr<data::EpisodeModel>& episode,
              std::optional<bool> playFromStart = std::nullopt);
    template <typename T>
    void Answer(T message) {
        platform::mvvm::Messenger::Default()->Send(message);
        ui->RunPending();
    }
    QString Page() const { return frame->CurrentSourcePageType(); }
    QStringList History() const;
    // The player's parameter as the player page reads it back; null when the player is not shown.
    std::shared_ptr<shell::PlayerPageModel> PlayerModel() const;

    std::shared_ptr<ManualScheduler> ui = std::make_shared<ManualScheduler>();
    QQmlEngine engine;
    platform::xaml::PageRegistry registry{false};
    std::unique_ptr<QQuickWindow> window;
    platform::xaml::Frame* frame = nullptr;

    std::shared_ptr<FakeUserSignIn> signIn = std::make_shared<FakeUserSignIn>();
    std::shared_ptr<FakeDeviceFamily> device = std::make_shared<FakeDeviceFamily>();
    std::shared_ptr<FakeAssetProvider> assets = std::make_shared<FakeAssetProvider>();
    std::shared_ptr<FakeStorageDevice> storage = std::make_shared<FakeStorageDevice>();
    std::shared_ptr<FakeDateTimeService> clock = std::make_shared<FakeDateTimeService>();
    std::shared_ptr<InMemoryLocalSettings> settingsStore = std::make_shared<InMemoryLocalSettings>();
    std::shared_ptr<shell::ParentalControlService> parental;
    std::shared_ptr<shell::GuidanceSessionTimerService> sessionTimer;
    std::shared_ptr<shell::GuidanceSessionService> sessions;
    std::unique_ptr<MessengerRecorder> recorder;
};

}  // namespace rewinda::testing
