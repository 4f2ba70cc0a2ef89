/*
 * Builds the surroundings in which a playback request can run without a device, network or real
 * clock, and gives tests the means to start one and read its outcome. The fakes post their answers
 * to one ManualScheduler, which is also the UI thread's dispatcher, so nothing arrives until
 * RunPending is called. SetUp creates everything anew and registers it in the global IoC
 * container; TearDown has to undo those global registrations before the next SetUp. Play starts a
 * request and drains the queue, after which History and PlayerModel tell what the frame shows.
 */
#include "WorkflowFixture.h"

#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/XamlModule.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/services/AppLocalSettings.h"
#include "shell/services/DispatcherHelperService.h"
#include "shell/services/GuidanceSessionListenerService.h"
#include "shell/services/JsonStorageService.h"
#include "shell/workflow/PlayableContentWorkflowImpl.h"

namespace rewinda::testing {

using data::IoC;

// Calls exactly one of the two callbacks, and not before the scheduler runs, so callers have
// returned by then. The counter and the flag are updated at once and can be checked before the
// answer arrives.
void FakeAssetProvider::GetAssetInformation(const std::shared_ptr<data::EpisodeModel>&,
                                            data::AssetInformationCallback callback, bool navigateToErrorPage,
                                            data::ErrorCallback onError) {
    ++requests;
    lastNavigateToErrorPage = navigateToErrorPage;
    // The outcome is fixed when the request is made. Being locals, the values are copied into the
    // posted work, so changing the fake afterwards does not alter an answer already on its way.
    const bool fail = fails;
    const bool signInRequired = requiresSignIn;
    ui->Post([=] {
        if (fail) {
            onError(data::MakeError<data::WebException>(QStringLiteral("asset service down")));
            return;
        }
        auto asset = std::make_shared<data::AssetInformation>();
        asset->SetRequiresSignIn(signInRequired);
        callback(asset);
    });
}

void FakeStorageDevice::SavePINToTitle(bool, QString, data::AgeBand, SavedCallback callback) {
    ui->Post([callback] { callback(false); });
}

// Hands over the settings as they were at the time of the call, so SetPin has to come before Play.
// They are null until SetPin has been called.
void FakeStorageDevice::ParentalPinExists(
    std::function<void(std::shared_ptr<data::ParentalControlSettings>)> c) {
    ui->Post([c, s = settings] { c(s); });
}

void FakeStorageDevice::SaveUserDataToTitle(QString, std::shared_ptr<data::QzUserModel>,
                                            SavedCallback callback) {
    ui->Post([callback] { callback(false); });
}

void FakeStorageDevice::RetrieveUserDataFromTitle(QString gamerId,
                                                  std::function<void(std::shared_ptr<data::QzUserModel>)> c) {
    // Counts requests, not answers, which lets a test prove that stored positions were not even
    // asked for.
    ++userReads;
    lastGamerId = gamerId;
    ui->Post([c, u = user] { c(u); });
}

void WorkflowFixture::SetUp() {
    platform::xaml::XamlModule::EnsureRegistered();
    // Everything afresh, so that a table can run SetUp again for each of its rows.
    ui = std::make_shared<ManualScheduler>();
    signIn = std::make_shared<FakeUserSignIn>();
    device = std::make_shared<FakeDeviceFamily>();
    assets = std::make_shared<FakeAssetProvider>();
    storage = std::make_shared<FakeStorageDevice>();
    clock = std::make_shared<FakeDateTimeService>();
    settingsStore = std::make_shared<InMemoryLocalSettings>();
    // These are plain pointers that do not keep the scheduler alive, so TearDown has to clear them
    // before the next SetUp replaces it.
    platform::xaml::UiThread::SetDispatcher(ui.get());
    platform::xaml::UiThread::SetScheduler(ui.get());
    // The fakes post through this pointer when asked, so it must be set before a request can reach
    // them.
    assets->ui = ui;
    storage->ui = ui;
    registry.SetEngine(&engine);
    const QUrl page = QUrl::fromLocalFile(
        QStringLiteral(REWINDA_SOURCE_DIR "/tests/shell/workflow/qml/WorkflowTestPage.qml"));
    // The four types share one QML file. Tests tell them apart by the registered name, not by what
    // the page contains.
    for (const char* type : {"BrandHubView", "SignInDialogView", "GuidanceDialogView", "PlayerPageView"}) {
        registry.Register(QString::fromLatin1(type), page);
    }
    window = std::make_unique<QQuickWindow>();
    // Parented to the window's content item, the frame goes when the window does; the raw pointer
    // must not be used after that.
    frame = new platform::xaml::Frame(window->contentItem());
    frame->SetRegistry(&registry);
    // The page that refused or finished dialogs lead back to, and the first entry of what History
    // returns.
    ASSERT_TRUE(frame->Navigate(QStringLiteral("BrandHubView"), QStringLiteral("brand")));

    IoC::Clear();
    shell::NavigateToCommand::Reset();
    // One settings object serves both the session timer and the stored acceptances, backed by the
    // in-memory store made for this run.
    auto appSettings = std::make_shared<shell::AppLocalSettings>(settingsStore);
    sessionTimer = std::make_shared<shell::GuidanceSessionTimerService>(appSettings, clock);
    sessions = std::make_shared<shell::GuidanceSessionService>(
        sessionTimer, std::make_shared<shell::GuidanceSessionListenerService>(sessionTimer),
        std::make_shared<shell::JsonStorageService>(appSettings));
    parental = std::make_shared<shell::ParentalControlService>();
    parental->SetStorageDevice(storage);

    IoC::Register<shell::IDispatcherHelperService>(std::make_shared<shell::DispatcherHelperService>(ui));
    IoC::Register<shell::IUserSignIn>(signIn);
    IoC::Register<data::IDeviceFamily>(device);
    IoC::Register<data::IAssetDataProvider>(assets);
    IoC::Register<data::ICmsStorageDevice>(storage);
    IoC::Register<data::IDateTimeService>(clock);
    IoC::Register<shell::IGuidanceSessionService>(sessions);
    // The same object answers for both interfaces, so settings read through one cannot differ from
    // those read through the other.
    IoC::Register<shell::IParentalControlService>(parental);
    IoC::Register<shell::ICachedParentalControlService>(parental);
    // Transient, so every request resolves a workflow of its own. Were it shared, stopping the
    // first run would also stop the second that replaces it.
    IoC::Container()
        ->RegisterTransient<shell::PlayableContentWorkflowImpl, shell::IPlayableContentWorkflowImpl>();

    recorder = std::make_unique<MessengerRecorder>();
    // Total counts these four message types, so a total of 0 in a test says nothing about other
    // messages.
    recorder->Record<shell::PlayerSignInPromptMessage>()
        .Record<shell::PlayerSignInResponseMessage>()
        .Record<shell::PlayerAgeRestrictionPromptMessage>()
        .Record<shell::PlayerAgeRestrictionResponseMessage>();
    // Work posted by the setup is finished here, so that it does not mix with what the test
    // starts.
    ui->RunPending();
}

// Runs are ended first, then the page tree goes, and leftover work is drained while the services
// are still registered. The container and the UI thread's pointers are cleared last, since that
// work may need them.
void WorkflowFixture::TearDown() {
    // A run still waiting for a dialog ends as the next request would end it.
    for (const auto& request : shell::NavigateToCommand::s_wfList()) {
        // The cast gives null for a request without a workflow, and such a request is skipped.
        if (auto* workflow = dynamic_cast<shell::IPlayableContentWorkflowImpl*>(request->Workflow().get())) {
            workflow->Dispose();
        }
    }
    shell::NavigateToCommand::Reset();
    recorder.reset();
    window.reset();
    ui->RunPending();
    IoC::Clear();
    platform::xaml::UiThread::SetDispatcher(nullptr);
    platform::xaml::UiThread::SetScheduler(nullptr);
}

// Episodes built here share brand and asset id and differ just in rating and guidance. Stored
// progress and accepted guidance therefore apply across separate objects; a test that must tell
// two apart sets a name itself.
std::shared_ptr<data::EpisodeModel> WorkflowFixture::Episode(int ageRating, const QString& guidance) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetName(QStringLiteral("Episode 3"));
    episode->SetBrandTitle(QStringLiteral("The Programme"));
    episode->SetWebSafeBrandNameString(QStringLiteral("the-programme"));
    episode->SetMediaAssetId(QStringLiteral("asset-3"));
    episode->SetAgeRating(ageRating);
    episode->SetGuidance(guidance);
    return episode;
}

// Replaces earlier settings. The band decides which ratings need the PIN: with Under18, 16 does
// and 15 does not. Tests do not enter a PIN; the dialog messages say whether it was verified.
void WorkflowFixture::SetPin(data::AgeBand band) {
    auto settings = std::make_shared<data::ParentalControlSettingsW8>();
    settings->SetPinCode(QStringLiteral("pbkdf2-sha256$1$c2FsdA==$aGFzaA=="));
    settings->SetAgeBand(band);
    storage->settings = settings;
}

void WorkflowFixture::StoreProgress(const QString& mediaAssetId, int daysAgo, int positionSeconds) {
    // The user is created with the first entry, so tests without progress get a null user from the
    // storage fake. Further calls append to the same list.
    if (!storage->user) {
        storage->user = std::make_shared<data::CmsQzUserModel>();
    }
    auto progress = std::make_shared<data::CmsProgress>();
    progress->SetMediaAssetId(mediaAssetId);
    progress->SetPosition(data::TimeSpan::FromSeconds(positionSeconds));
    // Counted back from the fake clock that the container also holds, so an age of 30 days does
    // not drift with the time the test takes.
    progress->SetLastUpdateDate(clock->ServerNow().AddDays(-daysAgo));
    storage->user->ProgressList().append(progress);
}

void WorkflowFixture::Play(const std::shared_ptr<data::EpisodeModel>& episode,
                           std::optional<bool> playFromStart) {
    // Two constructors are used because leaving the flag out is not the same as passing false:
    // without it the resume data decides.
    auto request =
        playFromStart
            ? std::make_shared<data::PlayableContentWorkflow>(episode, *playFromStart, QStringLiteral("tile"))
            : std::make_shared<data::PlayableContentWorkflow>(episode, QStringLiteral("tile"));
    shell::NavigateToCommand::Navigate(frame, QVariant::fromValue(std::static_pointer_cast<QObject>(request)),
                                       QStringLiteral(""));
    // On return the run has either ended or is waiting for a dialog's answer, so Page can be
    // checked right away.
    ui->RunPending();
}

// Oldest page first, current page last: after a finished dialog this gives BrandHubView,
// PlayerPageView.
QStringList WorkflowFixture::History() const {
    QStringList types;
    for (const auto& entry : frame->BackStack()) {
        types.append(entry.SourcePageType);
    }
    types.append(Page());
    return types;
}

// Decodes the string kept in the frame's entry, so tests see just what survived serialisation.
// Null means another page is showing or the parameter could not be read; callers have to check
// before using it.
std::shared_ptr<shell::PlayerPageModel> WorkflowFixture::PlayerModel() const {
    if (Page() != u"PlayerPageView") {
        return nullptr;
    }
    QVariant parameter;
    if (!shell::NavigationParameter::TryDeserializeNavigationParameter(
            frame->CurrentEntry()->Parameter.toString(), parameter)) {
        return nullptr;
    }
    return parameter.value<std::shared_ptr<shell::PlayerPageModel>>();
}

}  // namespace rewinda::testing
