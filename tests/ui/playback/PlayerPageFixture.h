/*
 * Builds the player page on simulated media, scripted HTTP replies and fake services, all on a
 * virtual clock. SetUp installs the scheduler and fills the service container before any page
 * exists, then shows a plain start page in the frame. Play navigates from there to the player and
 * answers the asset request, which gives the player its programme address. TearDown takes things
 * down in the opposite direction: the window goes first, while the services and the dispatcher
 * that its destruction may use are still in place.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "data/foundation/IoC.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "platform/media/IMediaEngineFactory.h"
#include "platform/media/QtMediaEngineFactory.h"
#include "platform/media/SimulatedMediaEngine.h"
#include "platform/system/ApplicationLifecycle.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/VisualStateGroup.h"
#include "platform/xaml/VisualStateManager.h"
#include "playback/PlayerPageView.h"
#include "playback/PlayerPageViewModel.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/services/ShutdownDeferralIntrest.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/workflow/PlayableContentViewModel.h"
#include "support/MessengerRecorder.h"
#include "support/PlayerTestDoubles.h"
#include "support/SimulatedMediaRig.h"
#include "support/StubService.h"
#include "views/ViewsModule.h"

namespace rewinda::testing {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Serves both as the key under which SetUp registers the media and as the address Play hands to
// the player. The two must match for the engine to find the programme.
inline const QUrl kProgramme(u"http://media.test/programme/master.m3u8?token=t"_s);

// Returns a VMAP schedule with two breaks, a pre-roll at the start and a mid-roll at 30 s, both
// showing the same 4 s clip.
inline QByteArray Schedule() {
    // Holds the body of a break and its closing tag but not the opening one. Each use below must
    // therefore follow an opening AdBreak tag, or the XML is unbalanced.
    const QByteArray ad =
        "<vmap:AdSource><vmap:VASTAdData><VAST version=\"3.0\"><Ad "
        "id=\"a\"><InLine><Impression>http://ads.test/imp"
        "</Impression><Creatives><Creative><Linear><Duration>00:00:04</Duration><MediaFiles><MediaFile "
        "delivery=\"progressive\" "
        "type=\"video/mp4\">http://ads.test/clip.mp4</MediaFile></MediaFiles></Linear>"
        "</Creative></Creatives></InLine></Ad></VAST></vmap:VASTAdData></vmap:AdSource></vmap:AdBreak>";
    return "<vmap:VMAP xmlns:vmap=\"http://www.iab.net/videosuite/vmap\" version=\"1.0\">"
           "<vmap:AdBreak timeOffset=\"start\" breakType=\"linear\" breakId=\"pre\">" +
           ad + "<vmap:AdBreak timeOffset=\"00:00:30\" breakType=\"linear\" breakId=\"mid\">" + ad +
           "</vmap:VMAP>";
}

// An ad server that never answers.
struct SilentTransport final : platform::net::HttpTransport {
    // Drops the completion without calling it, so the request neither succeeds nor fails.
    void Send(platform::net::HttpRequest, platform::net::HttpCompletion) override {}
};

// Adapts the rig's engine callable to the factory interface, so that code resolving the interface
// from the container gets simulated engines.
struct SimulatedEngines final : platform::media::IMediaEngineFactory {
    explicit SimulatedEngines(const SimulatedMediaRig& rig) : factory(rig.EngineFactory()) {}
    std::unique_ptr<platform::media::IMediaEngine> Create() override { return factory(); }
    platform::media::MediaEngineFactory factory;
};

// The player page in a window on virtual time, reached the way the playback workflow reaches it, with the
// simulated engine and a scripted ad server.
struct PlayerPageFixture : ::testing::Test {
    // Declared first and so destroyed last, after the members below that work on its scheduler and
    // transport.
    SimulatedMediaRig rig;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    // Owned by the window's content item through its parent, so it dangles once TearDown has reset
    // the window.
    platform::xaml::Frame* frame = nullptr;
    std::shared_ptr<shell::NavigationService> navigation = std::make_shared<shell::NavigationService>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<playback::PlayerPageViewModel> vm;
    MessengerRecorder recorder;
    // Records menu changes in call order, as "hidden" and "shown", so a test can check the
    // sequence as well as the final state.
    QStringList menu;

    void SetUp() override {
        platform::xaml::UiThread::SetDispatcher(rig.scheduler.get());
        platform::xaml::UiThread::SetScheduler(rig.scheduler.get());
        // Starts from an empty container, so nothing registered by an earlier test can be resolved
        // here.
        data::IoC::Clear();
        RegisterViewModelBaseServices(std::make_shared<FakeInternet>());
        data::IoC::Register<shell::NavigationService>(navigation);
        data::IoC::Register<platform::media::IMediaEngineFactory>(std::make_shared<SimulatedEngines>(rig));
        data::IoC::Register<platform::net::HttpTransport>(rig.http);
        navigation->SetDisableMenu([this] { menu << u"hidden"_s; });
        navigation->SetEnableMenu([this] { menu << u"shown"_s; });
        vm = std::make_shared<playback::PlayerPageViewModel>(std::make_shared<FakeSignIn>());
        // The fakes are assigned before the view model is registered, so whoever resolves it gets
        // it with these in place.
        vm->AssetDataProvider = assets;
        vm->InStreamAdvertisingService = ads;
        vm->RecommendationsService = std::make_shared<FakeRecommendations>();
        vm->StorageDevice = std::make_shared<FakeStorage>();
        vm->DateTimeService = std::make_shared<FakeServerClock>();
        vm->FreeWheelDeviceIdService = std::make_shared<FakeAdDeviceId>();
        data::IoC::Register<playback::PlayerPageViewModel>(vm);
        rig.AddMedia(kProgramme.toString(), 120s);
        rig.AddMedia(u"http://ads.test/clip.mp4"_s, 4s);
        // The address held in the fake advert service answers with the schedule; requests with no
        // script get an empty 204 instead of reaching a network.
        rig.http->Script(ads->answer, {FakeReply::Ok(Schedule())});
        rig.http->SetUnscripted(FakeReply::Status(204));
        shell::AppOrientationStack::Reset();
        shell::AppOrientationStack::Initialise();
        views::ViewsModule::RegisterPages();
        auto& registry = platform::xaml::PageRegistry::Default();
        registry.SetEngine(&engine);
        // The empty u"" prefix makes the narrow path macro and the literals beside it join into
        // one UTF-16 literal, which the _s suffix needs.
        registry.Register(
            u"BrandHubView"_s,
            QUrl::fromLocalFile(u"" REWINDA_SOURCE_DIR "/tests/shell/workflow/qml/WorkflowTestPage.qml"_s));
        recorder.Record<shell::PlayerNavigatedFromMessage>()
            .Record<data::NavigateToErrorMessage>()
            .Record<shell::PlayerErrorMessage>();
        window->resize(1024, 768);
        frame = new platform::xaml::Frame(window->contentItem());
        frame->setSize(QSizeF(1024, 768));
        // Gives the frame a page to go back to. A test that leaves the player expects to land
        // here.
        ASSERT_TRUE(frame->Navigate(u"BrandHubView"_s));
    }
    void TearDown() override {
        window.reset();
        // Runs work that was queued before or during the window's destruction, while the container
        // and the dispatcher still exist. Clearing those first would let such work run without
        // them.
        rig.scheduler->RunPending();
        platform::xaml::PageRegistry::Default().Unregister(u"BrandHubView"_s);
        shell::AppOrientationStack::Reset();
        data::IoC::Clear();
        platform::xaml::UiThread::SetDispatcher(nullptr);
        platform::xaml::UiThread::SetScheduler(nullptr);
    }

    // Null whenever the frame shows some other page, for example after the player has been left.
    playback::PlayerPageView* Page() const {
        return qobject_cast<playback::PlayerPageView*>(frame->Content());
    }
    platform::media::MediaPlayer* Player() const { return Page() ? Page()->Player() : nullptr; }

    // Opens the player on an episode and lets the asset information answer "OK", before the player is
    // initialized or, with `initializeFirst`, after.
    void Play(bool answer = true, bool initializeFirst = false) {
        auto episode = std::make_shared<data::EpisodeModel>();
        episode->SetBrandTitle(u"Pocket Planets"_s);
        episode->SetName(u"Comet Tails"_s);
        episode->SetProgrammeId(u"PP-0002"_s);
        auto request = std::make_shared<shell::PlayableContentViewModel>(episode, true, u"tile"_s, false);
        // The request is cast to a QObject pointer before it is wrapped, because QVariant stores
        // the exact type it is given and the receiver must ask for that same type.
        shell::NavigateToCommand::Navigate(frame,
                                           QVariant::fromValue(std::static_pointer_cast<QObject>(request)));
        // Navigation is queued; only after this does the frame hold the player page and has the
        // page asked for its asset, which is what sets assets->done.
        rig.scheduler->RunPending();
        ASSERT_EQ(frame->CurrentSourcePageType(), u"PlayerPageView");
        ASSERT_TRUE(Player());
        ASSERT_TRUE(assets->done);
        // A further run lets the player finish initializing while the asset request is still open,
        // which gives the late-answer order.
        if (initializeFirst) {
            rig.scheduler->RunPending();
            ASSERT_TRUE(Player()->IsInitialized());
        }
        // With answer set to false the request stays open, and the test can call assets->done
        // itself at the moment it chooses.
        if (answer) {
            auto info = std::make_shared<data::AssetInformation>();
            info->SetStatus(u"OK"_s);
            info->SetDecryptedTokenUri(kProgramme);
            assets->done(info);
        }
    }

    // Does nothing unless the environment variable names a directory, so ordinary runs write no
    // files. When it is set, a picture that can't be saved fails the test.
    void Snap(const QString& name) {
        const QString shots = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            EXPECT_TRUE(window->grabWindow().save(shots + u'/' + name + u".png"_s));
        }
    }
};

}  // namespace rewinda::testing
