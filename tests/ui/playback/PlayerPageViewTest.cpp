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
#include "playback/messages/PlayerMessages.h"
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
namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using data::IoC;
using platform::media::MediaElementState;

const QUrl kProgramme(u"http://media.test/programme/master.m3u8?token=t"_s);

QByteArray Schedule() {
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
    void Send(platform::net::HttpRequest, platform::net::HttpCompletion) override {}
};

struct SimulatedEngines final : platform::media::IMediaEngineFactory {
    explicit SimulatedEngines(const SimulatedMediaRig& rig) : factory(rig.EngineFactory()) {}
    std::unique_ptr<platform::media::IMediaEngine> Create() override { return factory(); }
    platform::media::MediaEngineFactory factory;
};

// The player page in a window on virtual time, reached the way the playback workflow reaches it, with the
// simulated engine and a scripted ad server.
struct PlayerPageFixture : ::testing::Test {
    SimulatedMediaRig rig;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    platform::xaml::Frame* frame = nullptr;
    std::shared_ptr<shell::NavigationService> navigation = std::make_shared<shell::NavigationService>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<playback::PlayerPageViewModel> vm;
    MessengerRecorder recorder;
    QStringList menu;

    void SetUp() override {
        platform::xaml::UiThread::SetDispatcher(rig.scheduler.get());
        platform::xaml::UiThread::SetScheduler(rig.scheduler.get());
        IoC::Clear();
        RegisterViewModelBaseServices(std::make_shared<FakeInternet>());
        IoC::Register<shell::NavigationService>(navigation);
        IoC::Register<platform::media::IMediaEngineFactory>(std::make_shared<SimulatedEngines>(rig));
        IoC::Register<platform::net::HttpTransport>(rig.http);
        navigation->SetDisableMenu([this] { menu << u"hidden"_s; });
        navigation->SetEnableMenu([this] { menu << u"shown"_s; });
        vm = std::make_shared<playback::PlayerPageViewModel>(std::make_shared<FakeSignIn>());
        vm->AssetDataProvider = assets;
        vm->InStreamAdvertisingService = ads;
        vm->RecommendationsService = std::make_shared<FakeRecommendations>();
        vm->StorageDevice = std::make_shared<FakeStorage>();
        vm->DateTimeService = std::make_shared<FakeServerClock>();
        vm->FreeWheelDeviceIdService = std::make_shared<FakeAdDeviceId>();
        IoC::Register<playback::PlayerPageViewModel>(vm);
        rig.AddMedia(kProgramme.toString(), 120s);
        rig.AddMedia(u"http://ads.test/clip.mp4"_s, 4s);
        rig.http->Script(ads->answer, {FakeReply::Ok(Schedule())});
        rig.http->SetUnscripted(FakeReply::Status(204));
        shell::AppOrientationStack::Reset();
        shell::AppOrientationStack::Initialise();
        views::ViewsModule::RegisterPages();
        auto& registry = platform::xaml::PageRegistry::Default();
        registry.SetEngine(&engine);
        registry.Register(
            u"BrandHubView"_s,
            QUrl::fromLocalFile(u"" REWINDA_SOURCE_DIR "/tests/shell/workflow/qml/WorkflowTestPage.qml"_s));
        recorder.Record<playback::PlayerNavigatedFromMessage>()
            .Record<data::NavigateToErrorMessage>()
            .Record<playback::PlayerErrorMessage>();
        window->resize(1024, 768);
        frame = new platform::xaml::Frame(window->contentItem());
        frame->setSize(QSizeF(1024, 768));
        ASSERT_TRUE(frame->Navigate(u"BrandHubView"_s));
    }
    void TearDown() override {
        window.reset();
        rig.scheduler->RunPending();
        platform::xaml::PageRegistry::Default().Unregister(u"BrandHubView"_s);
        shell::AppOrientationStack::Reset();
        IoC::Clear();
        platform::xaml::UiThread::SetDispatcher(nullptr);
        platform::xaml::UiThread::SetScheduler(nullptr);
    }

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
        shell::NavigateToCommand::Navigate(frame,
                                           QVariant::fromValue(std::static_pointer_cast<QObject>(request)));
        rig.scheduler->RunPending();
        ASSERT_EQ(frame->CurrentSourcePageType(), u"PlayerPageView");
        ASSERT_TRUE(Player());
        ASSERT_TRUE(assets->done);
        if (initializeFirst) {
            rig.scheduler->RunPending();
            ASSERT_TRUE(Player()->IsInitialized());
        }
        if (answer) {
            auto info = std::make_shared<data::AssetInformation>();
            info->SetStatus(u"OK"_s);
            info->SetDecryptedTokenUri(kProgramme);
            assets->done(info);
        }
    }

    void Snap(const QString& name) {
        const QString shots = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            EXPECT_TRUE(window->grabWindow().save(shots + u'/' + name + u".png"_s));
        }
    }
};

TEST_F(PlayerPageFixture, TheStreamStartsOnceTheScheduleIsKnownWithThePreRollFirstAndOneMarkerPerBreak) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const bool initializeFirst : {false, true}) {
        SCOPED_TRACE(initializeFirst ? "ads after the player was initialized" : "ads before");
        Play(true, initializeFirst);
        EXPECT_EQ(int(shell::AppOrientationStack::Current()), 5);
        EXPECT_EQ(Page()->DisplayRequest().ActiveRequests(), 1);
        EXPECT_TRUE(Page()->PlayerVisible());
        rig.scheduler->RunPending();  // initialized, then the ad server answers
        EXPECT_EQ(Player()->Source(), kProgramme);
        rig.scheduler->AdvanceBy(200ms);
        EXPECT_TRUE(Player()->IsAdvertising());
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
        // The programme asked to play during the advert is paused again at once.
        Player()->Engine().Play();
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
        rig.scheduler->AdvanceBy(5s);
        rig.scheduler->RunPending();
        EXPECT_FALSE(Player()->IsAdvertising());
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
        ASSERT_EQ(Player()->VisualMarkers().size(), 1);
        EXPECT_EQ(Player()->VisualMarkers()[0].time, 30s);
        if (!initializeFirst) {
            Snap(u"player-playing"_s);
        }
        frame->GoBack();
        rig.scheduler->RunPending();
    }
    EXPECT_EQ(menu, (QStringList{u"hidden"_s, u"shown"_s, u"hidden"_s, u"shown"_s}));
}

TEST_F(PlayerPageFixture, GuidanceShowsOnceWhenTheProgrammeFirstPlaysAfterThePreRoll) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetProgrammeId(u"PP-0002"_s);
    auto model = std::make_shared<shell::PlayerPageModel>();
    model->SetEpisode(episode);
    model->SetIsGuidanceRequired(true);
    ASSERT_TRUE(frame->Navigate(u"PlayerPageView"_s, shell::NavigationParameter::SerializeNavigationParameter(
                                                         QVariant::fromValue(model))));
    rig.scheduler->RunPending();
    ASSERT_TRUE(assets->done);
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    info->SetDecryptedTokenUri(kProgramme);
    assets->done(info);
    rig.scheduler->RunPending();
    auto guidanceState = [this] {
        for (auto* group : platform::xaml::VisualStateManager::GetVisualStateGroups(Page())) {
            if (group->Name() == u"MergedGuidanceStates") {
                return group->CurrentState();
            }
        }
        return QString();
    };
    rig.scheduler->AdvanceBy(200ms);
    EXPECT_NE(guidanceState(), u"MergedGuidanceVisible"_s);  // not during the pre-roll
    rig.scheduler->AdvanceBy(5s);
    rig.scheduler->RunPending();
    EXPECT_EQ(guidanceState(), u"MergedGuidanceVisible"_s);
    platform::xaml::VisualStateManager::GoToState(Page(), u"MergedGuidanceCollapsed"_s, false);
    rig.scheduler->AdvanceBy(30s);  // the mid-roll ends and the programme plays on
    rig.scheduler->RunPending();
    EXPECT_EQ(guidanceState(), u"MergedGuidanceCollapsed"_s);
}

TEST_F(PlayerPageFixture, SuspendingDuringPlaybackCompletesAndLeavesThePlayerPlaying) {
    platform::system::ApplicationLifecycle lifecycle{*rig.scheduler, nullptr};
    shell::ShutdownDeferralIntrest::AttachTo(lifecycle);
    lifecycle.Launch();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Play();
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(6s);
    bool suspended = false;
    lifecycle.Suspend([&] { suspended = true; });
    rig.scheduler->RunPending();
    EXPECT_TRUE(suspended);
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
}

TEST_F(PlayerPageFixture, AProgrammeWithoutAdvertsStartsAtOnceAndASilentAdServerHoldsItFiveSeconds) {
    struct Case {
        const char* name;
        bool silent;
        QUrl adUri;
        std::chrono::milliseconds held;
    } const cases[] = {
        {"no adverts", false, QUrl(), 0ms},
        {"silent ad server", true, QUrl(u"http://ads.test/silent"_s), 5s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.silent) {
            IoC::Unregister<platform::net::HttpTransport>();
            IoC::Register<platform::net::HttpTransport>(std::make_shared<SilentTransport>());
        }
        ads->answer = c.adUri;
        Play();
        rig.scheduler->RunPending();
        if (c.held > 0ms) {
            rig.scheduler->AdvanceBy(c.held - 1ms);
            EXPECT_TRUE(Player()->Source().isEmpty());
            rig.scheduler->AdvanceBy(1ms);
        }
        EXPECT_EQ(Player()->Source(), kProgramme);
        rig.scheduler->AdvanceBy(200ms);
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
        frame->GoBack();
        rig.scheduler->RunPending();
    }
}

TEST_F(PlayerPageFixture, LeavingWhilePlayingTearsThePlayerDownAndRestoresTheApplication) {
    Play();
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(6s);
    ASSERT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    QPointer<platform::media::MediaPlayer> player = Player();
    auto* page = Page();
    frame->GoBack();
    rig.scheduler->RunPending();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
    EXPECT_EQ(recorder.Count<playback::PlayerNavigatedFromMessage>(), 1);
    EXPECT_TRUE(player.isNull());
    EXPECT_EQ(page->DisplayRequest().ActiveRequests(), 0);
    EXPECT_EQ(shell::AppOrientationStack::Current(), shell::AppOrientationStack::Default());
    EXPECT_EQ(menu, (QStringList{u"hidden"_s, u"shown"_s}));
    EXPECT_FALSE(vm->Episode());
    // A source arriving after the page has left finds no player.
    page->OnEnsureSourceUpdated(kProgramme);
    rig.scheduler->AdvanceBy(6s);
    EXPECT_FALSE(page->Player());
}

TEST_F(PlayerPageFixture, AStreamThatCannotBeOpenedShowsTheErrorPageOnceWithItsText) {
    ads->answer = QUrl();
    Play(false);
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    info->SetDecryptedTokenUri(QUrl(u"http://media.test/missing.m3u8?token=secret"_s));
    assets->done(info);
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(1s);
    Page()->MediaFailed(u"MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED: again"_s);
    const auto errors = recorder.Messages<data::NavigateToErrorMessage>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].Data()->Message().contains(u"MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED"_s));
    EXPECT_FALSE(errors[0].Data()->Message().contains(u"secret"_s));
    EXPECT_EQ(recorder.Count<playback::PlayerErrorMessage>(), 1);
    EXPECT_TRUE(vm->IsServiceError());
    EXPECT_TRUE(Page()->IsError());
}

TEST_F(PlayerPageFixture, WithoutItsParameterNothingIsAskedOrPlayed) {
    ASSERT_TRUE(frame->Navigate(u"PlayerPageView"_s, u"<Navigation/>"_s));
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(6s);
    EXPECT_TRUE(assets->requested.empty());
    ASSERT_TRUE(Player());
    EXPECT_TRUE(Player()->Source().isEmpty());
    EXPECT_FALSE(Page()->PlayerVisible());
}

// The stub's programme through Qt Multimedia in the page itself (video frames show under Xvfb; offscreen
// the position still advances).
TEST_F(PlayerPageFixture, PlaysTheStubsProgrammeThroughQtMultimedia) {
    if (!QFile::exists(StubService::DefaultMediaDir() + u"/programmes/prog-02m/master.m3u8"_s)) {
        GTEST_SKIP() << "test media not generated: run ./dev build (stubservice/media/generate.sh)";
    }
    StubService stub;
    QString error;
    ASSERT_TRUE(stub.Start(&error)) << error.toStdString();
    IoC::Unregister<platform::media::IMediaEngineFactory>();
    IoC::Register<platform::media::IMediaEngineFactory>(
        std::make_shared<platform::media::QtMediaEngineFactory>());
    ads->answer = QUrl();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Play(false);
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    info->SetDecryptedTokenUri(stub.Url(u"/media/programmes/prog-02m/master.m3u8"_s));
    int frames = 0;
    QObject::connect(Player(), &platform::media::MediaPlayer::firstFrameShown, [&] { ++frames; });
    assets->done(info);
    rig.scheduler->RunPending();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player() && Player()->Position() > 3s; }, 20000))
        << "position " << (Player() ? Player()->Position().count() : -1);
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(Player()->VideoSink());
    Snap(u"player-video"_s);
    frame->GoBack();
    rig.scheduler->RunPending();
}

}  // namespace
}  // namespace rewinda::testing
