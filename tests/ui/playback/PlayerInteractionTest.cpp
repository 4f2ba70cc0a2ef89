/*
 * The tests drive the player page through window events and injected gamepad buttons, then read
 * back visual states, focus, visibility and the playback rate. Time is virtual: timers, adverts
 * and playback move on when a test advances the rig's scheduler, so limits can be checked to the
 * millisecond. Most tests begin with PlayOn, which fixes the device family before the page is
 * built and runs past the pre-roll. The full-screen view and the device family are shared by the
 * whole process, so the fixture sets them up and puts them back around each test.
 */
#include <QQuickItem>

#include "data/foundation/DeviceFamily.h"

#include "platform/xaml/InputManager.h"
#include "playback/plugins/ForwardRewindPlugin.h"
#include "ui/playback/PlayerPageFixture.h"
#include "uikit/timers/Fullscreen.h"

namespace rewinda::testing {
namespace {

using platform::media::MediaElementState;
using platform::xaml::VirtualKey;

// Entering always succeeds: the return expression assigns true and yields it, so a later
// IsFullScreenMode reports the change.
struct FakeFullscreenView final : uikit::IFullscreenView {
    bool full = false;
    bool IsFullScreenMode() const override { return full; }
    bool TryEnterFullScreenMode() override { return full = true; }
    void ExitFullScreenMode() override { full = false; }
};

// The player page in a shown window, playing its programme after the pre-roll, on the desktop family or
// on the console.
struct PlayerInteraction : PlayerPageFixture {
    // Registered by raw address in SetUp, so it has to live until TearDown has called
    // Fullscreen::Reset; as a fixture member it does.
    FakeFullscreenView fullscreen;
    // The family in force before the test. PlayOn overrides a process-wide object, so without this
    // value the override would carry over into the next test.
    QString family;

    // The base SetUp comes first because it creates the frame in the window shown here. If the
    // window is never exposed, the fatal assertion makes GoogleTest skip the test body but still
    // run TearDown.
    void SetUp() override {
        PlayerPageFixture::SetUp();
        family = data::DeviceFamily::Current()->Identifier();
        uikit::Fullscreen::Reset();
        uikit::Fullscreen::SetView(&fullscreen);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        uikit::Fullscreen::Reset();
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(family);
        PlayerPageFixture::TearDown();
    }

    // The family and the keyboard mode are set before Play, so they are already in force when the
    // page is created. The 6 s advance covers the 4 s advert and leaves the programme about 2 s
    // in. A failed assertion here returns from this helper only, not from the calling test.
    void PlayOn(const QString& deviceFamily) {
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(deviceFamily);
        platform::xaml::InputManager::For(window.get())->SetConsoleKeyboard(deviceFamily == u"Windows.Xbox");
        Play();
        rig.scheduler->RunPending();
        rig.scheduler->AdvanceBy(6s);  // the pre-roll plays out
        ASSERT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    }

    // Searches the page's whole object tree by objectName and gives null when nothing matches. The
    // callers here dereference the result directly, so the name must exist in the page.
    QQuickItem* Item(const char* name) const {
        return Page()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    bool PanelShown() const { return Item("ControlPanel")->isVisible(); }
    // Gives a null string when the element has no group of that name, so a misspelt group shows up
    // as a failed comparison with the expected state.
    QString StateOf(QObject* element, const QString& group) const {
        for (auto* candidate : platform::xaml::VisualStateManager::GetVisualStateGroups(element)) {
            if (candidate->Name() == group) {
                return candidate->CurrentState();
            }
        }
        return QString();
    }
    // Scene coordinates are relative to the window, which is what QTest's mouse functions expect.
    // The item must already be laid out, or its size gives the wrong centre.
    QPoint CentreOf(const char* name) const {
        QQuickItem* item = Item(name);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Sends a full press and release, so no button stays held between two calls.
    void Pad(VirtualKey button) {
        auto* input = platform::xaml::InputManager::For(window.get());
        input->InjectGamepadButton(button, true);
        input->InjectGamepadButton(button, false);
    }
    playback::ForwardRewindPlugin* TrickPlay() const {
        return Player()->FindPlugin<playback::ForwardRewindPlugin>().get();
    }
};

TEST_F(PlayerInteraction, ATapTogglesPlayAfterItsDelayAndADoubleTapOnlySwitchesFullScreen) {
    PlayOn(u"Windows.Desktop"_s);
    const QPoint centre = CentreOf("PlayerSurface");
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    // Stops 1 ms short of the delay to prove that the tap is still pending; the next 1 ms
    // completes it and pauses.
    rig.scheduler->AdvanceBy(playback::PlayerPageView::kSingleTapDelay - 1ms);
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    rig.scheduler->AdvanceBy(1ms);
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
    EXPECT_EQ(StateOf(Page(), u"PauseElementStates"_s), u"PauseElementVisible");
    EXPECT_TRUE(Item("PauseStackPanel")->isVisible());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    rig.scheduler->AdvanceBy(200ms);
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    EXPECT_EQ(StateOf(Page(), u"PauseElementStates"_s), u"PauseElementCollapsed");

    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, centre);
    // Long enough for a pending single tap to have fired. One stray toggle would leave the player
    // paused, so Playing together with full screen shows that the double tap did not count as a
    // tap.
    rig.scheduler->AdvanceBy(1s);
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    EXPECT_TRUE(uikit::Fullscreen::IsFullscreen());
    EXPECT_EQ(StateOf(Item("FullscreenButton"), u"FullscreenStates"_s), u"IsFullscreen");
    // Escape anywhere in the window leaves full screen (and here also hides the panel the clicks raised).
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(uikit::Fullscreen::IsFullscreen());
    EXPECT_EQ(StateOf(Item("FullscreenButton"), u"FullscreenStates"_s), u"IsNotFullscreen");
    // The same Escape must not also navigate back.
    EXPECT_EQ(frame->CurrentSourcePageType(), u"PlayerPageView");
}

// With the first key at 0 s and the second at 4 s, the panel is still up at 8.999 s and gone at 9
// s. Had the second key not restarted the interval, the panel would have closed at 5 s and the
// check at 8.999 s would fail.
TEST_F(PlayerInteraction, AKeyShowsThePanelUntilFiveSecondsAfterTheLastKeyAndTheMouseBringsItBack) {
    PlayOn(u"Windows.Desktop"_s);
    EXPECT_FALSE(PanelShown());
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(StateOf(Page(), u"InteractiveStates"_s), u"StartInteracting");
    Snap(u"player-desktop-panel"_s);
    rig.scheduler->AdvanceBy(4s);
    QTest::keyClick(window.get(), Qt::Key_Down);  // restarts the interval
    rig.scheduler->AdvanceBy(4999ms);
    EXPECT_TRUE(PanelShown());
    rig.scheduler->AdvanceBy(1ms);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(StateOf(Page(), u"InteractiveStates"_s), u"StopInteracting");
    EXPECT_TRUE(Page()->IsCursorHidden());
    EXPECT_EQ(Page()->cursor().shape(), Qt::BlankCursor);

    QTest::mouseMove(window.get(), CentreOf("PlayerSurface") + QPoint(5, 5));
    EXPECT_FALSE(Page()->IsCursorHidden());
    EXPECT_NE(Page()->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(PanelShown());
    // The mouse move starts an interval of the same length as a key does.
    rig.scheduler->AdvanceBy(5s);
    EXPECT_FALSE(PanelShown());
}

TEST_F(PlayerInteraction, EscapeClosesWatchNextThenThePanelThenLeaves) {
    PlayOn(u"Windows.Desktop"_s);
    // Puts the page straight into the open state, without transitions, instead of playing up to
    // the point where the panel would appear.
    platform::xaml::VisualStateManager::GoToState(Page(), u"WatchNextPanelOpen"_s, false);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(StateOf(Page(), u"WatchNextPanelStates"_s), u"WatchNextPanelClosed");
    EXPECT_FALSE(Item("WatchNextGrid")->isVisible());
    EXPECT_EQ(Player()->InteractiveActivationMode(), platform::media::InteractionType::None);
    // The first Escape closes only watch-next and leaves the control panel up, which is why
    // leaving the page takes three presses.
    EXPECT_TRUE(PanelShown());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(frame->CurrentSourcePageType(), u"PlayerPageView");
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // The page change is queued, so the frame reports the new page only after pending work has
    // run.
    rig.scheduler->RunPending();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
}

TEST_F(PlayerInteraction, TheConsoleTriggersStepTrickPlayAndThePanelStaysWhileItRuns) {
    PlayOn(u"Windows.Xbox"_s);
    ASSERT_TRUE(TrickPlay());
    Pad(VirtualKey::GamepadRightTrigger);
    Pad(VirtualKey::GamepadRightTrigger);
    // Each press moves one step: 1 to 2 to 4. The two left presses below go back from 4 to 2 to 1.
    EXPECT_EQ(TrickPlay()->CurrentRate(), 4.0);
    EXPECT_EQ(Page()->PlaybackRateText(), u"x4");
    EXPECT_TRUE(Item("PlaybackRateTextBlock")->isVisible());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Item("CustomPlayButton")->hasActiveFocus());
    rig.scheduler->AdvanceBy(6s);  // a 4x fast-forward keeps the panel
    EXPECT_TRUE(PanelShown());
    Pad(VirtualKey::GamepadLeftTrigger);
    Pad(VirtualKey::GamepadLeftTrigger);
    EXPECT_EQ(TrickPlay()->CurrentRate(), 1.0);
    // Back at normal speed the ordinary five-second interval applies again, and focus returns from
    // the play button to the page.
    rig.scheduler->AdvanceBy(5s);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Page()->hasActiveFocus());

    // With the watch-next panel open the triggers do nothing.
    platform::xaml::VisualStateManager::GoToState(Page(), u"WatchNextPanelOpen"_s, false);
    Pad(VirtualKey::GamepadRightTrigger);
    // A step would have shown as 2.0.
    EXPECT_EQ(TrickPlay()->CurrentRate(), 1.0);
    platform::xaml::VisualStateManager::GoToState(Page(), u"WatchNextPanelClosed"_s, false);
    // In the end credits, B leaves at once when there is no replay button to focus.
    platform::xaml::VisualStateManager::GoToState(Page(), u"WatchNextPanelEndCreditsOpen"_s, false);
    Pad(VirtualKey::GamepadLeftTrigger);
    EXPECT_EQ(TrickPlay()->CurrentRate(), 1.0);
    Pad(VirtualKey::GamepadB);
    rig.scheduler->RunPending();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
}

TEST_F(PlayerInteraction, ConsolePanelButtonsHideOnUpAndLeaveFromTheRewindButton) {
    PlayOn(u"Windows.Xbox"_s);
    Pad(VirtualKey::GamepadA);  // any key brings the panel up, the play button focused
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(Item("CustomPlayButton")->hasActiveFocus());
    Pad(VirtualKey::GamepadDPadUp);
    EXPECT_FALSE(PanelShown());
    Pad(VirtualKey::GamepadX);
    ASSERT_TRUE(PanelShown());
    Pad(VirtualKey::GamepadDPadLeft);
    ASSERT_TRUE(Item("CustomRewindButton")->hasActiveFocus());
    // Shows that the first press left only moved the focus, so the departure below comes from the
    // second.
    EXPECT_EQ(frame->CurrentSourcePageType(), u"PlayerPageView");
    Pad(VirtualKey::GamepadDPadLeft);  // left of the leftmost button leaves
    rig.scheduler->RunPending();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
}

// Does not use PlayOn, because that runs past the advert this test has to look at. 200 ms falls
// inside the 4 s pre-roll; another 6 s puts the clock at 6.2 s, about 2.2 s into the programme,
// hence the elapsed time 00:02. The total of 02:00 is the 120 s the fixture registers for the
// programme.
TEST_F(PlayerInteraction, ControlButtonsFollowThePlayerAndTrickPlayWaitsForTheAdvert) {
    data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(u"Windows.Xbox"_s);
    Play();
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(200ms);
    ASSERT_TRUE(Player()->IsAdvertising());
    EXPECT_FALSE(Item("CustomForwardButton")->isEnabled());
    EXPECT_FALSE(Item("CustomRewindButton")->isEnabled());
    rig.scheduler->AdvanceBy(6s);
    ASSERT_FALSE(Player()->IsAdvertising());
    EXPECT_TRUE(Item("CustomForwardButton")->isEnabled());
    EXPECT_EQ(StateOf(Item("CustomPlayButton"), u"PlayStates"_s), u"Playing");
    EXPECT_EQ(Item("TotalDuration")->property("text").toString(), u"02:00");
    EXPECT_EQ(Item("ElapsedTime")->property("text").toString(), u"00:02");

    Player()->SetIsInteractive(true);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, CentreOf("CustomForwardButton"));
    EXPECT_EQ(TrickPlay()->CurrentRate(), 2.0);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, CentreOf("CustomRewindButton"));
    // From 2x, one rewind step returns to normal speed and does not yet run backwards.
    EXPECT_EQ(TrickPlay()->CurrentRate(), 1.0);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, CentreOf("CustomPlayButton"));
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
    EXPECT_EQ(StateOf(Item("CustomPlayButton"), u"PlayStates"_s), u"Paused");
    Snap(u"player-console-paused"_s);
}

}  // namespace
}  // namespace rewinda::testing
