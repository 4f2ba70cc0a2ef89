/*
 * Opens the player page in a frame and checks what it does from the first request to leaving,
 * mostly on a scheduler whose time stands still until a test moves it. Play(), or a navigation
 * with a serialized model followed by a call to assets->done, gives the page its stream;
 * RunPending then delivers queued answers and AdvanceBy plays adverts and programme. What the page
 * reads at the start, such as ads->answer or a service in the container, has to be set before it
 * is opened. The last test swaps in the Qt Multimedia engine and waits in real time instead.
 */
#include "ui/playback/PlayerPageFixture.h"

namespace rewinda::testing {
namespace {

using data::IoC;
using platform::media::MediaElementState;

// The ad schedule and the player's initialization can finish in either order, so the same timeline
// is run for both. At 200 ms the pre-roll is on and the programme is held; 5 s later the advert is
// over and the programme plays.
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
        // CurrentState speaks for the programme, not the advert, so Paused together with
        // IsAdvertising is the expected pair during a break.
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
        // The programme asked to play during the advert is paused again at once.
        Player()->Engine().Play();
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
        rig.scheduler->AdvanceBy(5s);
        rig.scheduler->RunPending();
        EXPECT_FALSE(Player()->IsAdvertising());
        EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
        // The pre-roll gets no marker, so the single one belongs to the break at 0:30. The size is
        // asserted because the next line reads element 0.
        ASSERT_EQ(Player()->VisualMarkers().size(), 1);
        EXPECT_EQ(Player()->VisualMarkers()[0].time, 30s);
        if (!initializeFirst) {
            Snap(u"player-playing"_s);
        }
        frame->GoBack();
        rig.scheduler->RunPending();
    }
    // Two passes give two hidden and shown pairs. A page that forgot to bring the menu back, or
    // announced a change twice, would alter this list.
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
    // The stream can be handed over once the page has asked for it, so a request that was never
    // made stops the test here.
    ASSERT_TRUE(assets->done);
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    info->SetDecryptedTokenUri(kProgramme);
    assets->done(info);
    rig.scheduler->RunPending();
    // Looks the state up afresh at each call. Without such a group it returns an empty string,
    // which passes the check during the pre-roll but fails the later one for Visible.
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
    // Collapsed by hand, so that a second showing after the mid-roll would be seen as a change
    // back to Visible.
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
    // No time is advanced after Suspend, so the suspension has to complete through pending work
    // alone.
    EXPECT_TRUE(suspended);
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
}

// Without adverts the source is set by pending work, with no time passing. With a server that
// never answers it is still empty at 4999 ms and set at 5000 ms.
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
            // The transport is replaced before Play and not put back inside the loop, which is why
            // the silent case comes last.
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
    // The QPointer turns null when the player is destroyed, so it can be checked after leaving.
    // The page is held by a plain pointer and used after GoBack, so the frame has to keep it alive
    // until the test ends.
    QPointer<platform::media::MediaPlayer> player = Player();
    auto* page = Page();
    frame->GoBack();
    rig.scheduler->RunPending();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
    EXPECT_EQ(recorder.Count<shell::PlayerNavigatedFromMessage>(), 1);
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
    // False leaves the asset request unanswered, so that the test can answer with an address of
    // its own.
    Play(false);
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    info->SetDecryptedTokenUri(QUrl(u"http://media.test/missing.m3u8?token=secret"_s));
    assets->done(info);
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(1s);
    // The page has already reported the failed stream by now. This second failure must add neither
    // another navigation to the error page nor another error message.
    Page()->MediaFailed(u"MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED: again"_s);
    const auto errors = recorder.Messages<data::NavigateToErrorMessage>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].Data()->Message().contains(u"MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED"_s));
    // The query part of the stream address must not reach the text shown to the viewer.
    EXPECT_FALSE(errors[0].Data()->Message().contains(u"secret"_s));
    EXPECT_EQ(recorder.Count<shell::PlayerErrorMessage>(), 1);
    EXPECT_TRUE(vm->IsServiceError());
    EXPECT_TRUE(Page()->IsError());
}

// The page and its player still exist without a parameter, but no asset is requested and the
// player stays hidden, even after 6 s.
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
    // The engine factory is exchanged before the page opens, so that its player is built on the
    // real engine.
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
    // Connected before the stream is handed over, so the first frame cannot be missed.
    QObject::connect(Player(), &platform::media::MediaPlayer::firstFrameShown, [&] { ++frames; });
    assets->done(info);
    rig.scheduler->RunPending();
    // This engine runs in real time, so the test waits up to 20 s for 3 s of playback. The player
    // is checked for null at each poll, and a failure without one prints -1.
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
