/*
 * Turns taps, pointer movement and key presses into playback commands and into showing or hiding
 * the control panel. The player's interactive flag ties it together: the pointer and key handlers
 * set it, and Player_IsInteractiveChanged brings the visual state, the cursor, the panel timer
 * and, on Xbox, the focus into line with it. Panel buttons register themselves through
 * Button_Loaded, which wires up their key handlers. Most handlers return early when there is no
 * player, because input can arrive while none exists.
 */
#include "playback/PlayerPageView.h"

#include <QCursor>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/VisualStateGroup.h"
#include "platform/xaml/VisualStateManager.h"
#include "playback/plugins/ForwardRewindPlugin.h"
#include "uikit/timers/Fullscreen.h"

// The player page's interaction: taps, keys, the control panel and the console's panel buttons.
namespace rewinda::playback {

using namespace Qt::StringLiterals;
using platform::media::MediaElementState;
using platform::media::MediaPlayer;

// Only marks the tap and defers the action by kSingleTapDelay, so that Player_DoubleTapped can
// still cancel it by clearing the flag. The QPointer guards against the page being destroyed
// during the wait, and the player is checked again because it may have been torn down meanwhile.
void PlayerPageView::Player_Tapped() {
    singleTap = true;
    QPointer<PlayerPageView> self(this);
    platform::xaml::UiThread::Scheduler().Schedule(kSingleTapDelay, [self] {
        if (!self || !self->singleTap || !self->_player) {
            return;
        }
        // Cleared before acting, so if two taps were scheduled close together only the first
        // callback to run toggles playback.
        self->singleTap = false;
        self->TogglePlayPause();
    });
}

void PlayerPageView::TogglePlayPause() {
    if (!_player || _player->IsAdvertising()) {
        return;
    }
    // Resuming is tested first; a player that can neither resume nor is playing, such as one still
    // opening, is left alone.
    if (_player->IsPlayResumeEnabled()) {
        _player->PlayResume();
    } else if (_player->CurrentState() == MediaElementState::Playing) {
        _player->Pause();
    }
}

void PlayerPageView::Player_DoubleTapped() {
    singleTap = false;
    uikit::Fullscreen::Switch();
}

void PlayerPageView::Player_IsInteractiveChanged() {
    if (!_player) {
        return;
    }
    const bool interactive = _player->IsInteractive();
    platform::xaml::VisualStateManager::GoToState(
        this, interactive ? u"StartInteracting"_s : u"StopInteracting"_s, true);
    if (interactive) {
        ShowCursor();
        // However it came up, the panel goes again after the interval unless something keeps it.
        RestartControlPanelTimer();
    } else {
        HideCursor();
    }
    if (IsXbox()) {
        // The buttons can be reached by tabbing only while the panel is up; otherwise focus could
        // land on a control the viewer cannot see. Buttons that have not loaded yet are skipped.
        for (QQuickItem* button : {_playButton.data(), _rewindButton.data(), _forwardButton.data()}) {
            if (button) {
                button->setActiveFocusOnTab(interactive);
            }
        }
        if (interactive) {
            if (_playButton) {
                platform::xaml::FocusManager::Focus(_playButton, platform::xaml::FocusState::Programmatic);
            }
        } else {
            GoToState(u"InfoPanelClosed"_s);
            // Focus returns to the page itself so that later key presses still reach it once the
            // buttons are out of the tab order.
            platform::xaml::FocusManager::Focus(this, platform::xaml::FocusState::Programmatic);
        }
    }
    UpdateAdStates();
}

void PlayerPageView::OnPointerPressed() {
    OnPointerMoved();
}

void PlayerPageView::OnPointerMoved() {
    if (!_player) {
        return;
    }
    ShowCursor();
    // With the panel already up, movement just extends its time; otherwise raising the flag brings
    // it up.
    if (_player->IsInteractive()) {
        RestartControlPanelTimer();
    } else {
        _player->SetIsInteractive(true);
    }
}

void PlayerPageView::PlayerView_KeyDown(platform::xaml::KeyRoutedEventArgs* e) {
    using platform::xaml::VirtualKey;
    if (!e || !_player || !_playerVisible) {
        return;
    }
    const QString watchNextState = CurrentState(u"WatchNextPanelStates"_s);
    QQuickItem* watchNextGrid = Named(u"WatchNextGrid"_s);
    const bool watchNextShown = watchNextGrid && watchNextGrid->isVisible();
    const bool endCredits = watchNextState == u"WatchNextPanelEndCreditsOpen";
    const auto state = _player->CurrentState();
    // Trick play needs a playing or paused programme, with no advert, end-credits panel or
    // watch-next grid in the way. The event is not marked handled, so a trigger press also runs on
    // to the end of the method, which restarts the panel timer.
    if ((state == MediaElementState::Playing || state == MediaElementState::Paused) &&
        !_player->IsAdvertising() && !endCredits && !watchNextShown) {
        if (auto trickPlay = _player->FindPlugin<ForwardRewindPlugin>()) {
            if (e->OriginalKey() == VirtualKey::GamepadLeftTrigger) {
                trickPlay->ChangePlaybackRate(trickPlay->CurrentRateIndex() - 1);
                _player->SetIsInteractive(true);
            } else if (e->OriginalKey() == VirtualKey::GamepadRightTrigger) {
                trickPlay->ChangePlaybackRate(trickPlay->CurrentRateIndex() + 1);
                _player->SetIsInteractive(true);
            }
        }
    }
    // Escape undoes one layer at a time: end credits, watch-next grid, control panel, then the
    // page. With the panel up and nothing else open, the first press hides it and a second leaves
    // the page.
    if (e->Key() == VirtualKey::Escape) {
        e->SetHandled(true);
        if (endCredits) {
            QQuickItem* replay = Named(u"replayButton"_s);
            // In the end credits the first press moves focus to the replay button; if it already
            // has focus or cannot take it, the press goes back instead.
            if (replay && !replay->hasActiveFocus() && platform::xaml::FocusManager::CanTakeFocus(replay)) {
                platform::xaml::FocusManager::Focus(replay, platform::xaml::FocusState::Keyboard);
            } else if (Frame() && Frame()->CanGoBack()) {
                Frame()->GoBack();
            }
        } else if (watchNextShown) {
            GoToState(u"WatchNextPanelClosed"_s);
            _player->SetInteractiveActivationMode(platform::media::InteractionType::None);
            _player->SetIsInteractive(true);
            RestartControlPanelTimer();
        } else if (_player->IsInteractive()) {
            _player->SetIsInteractive(false);
            RestartControlPanelTimer();
        } else if (Frame() && Frame()->CanGoBack()) {
            Frame()->GoBack();
        }
        return;
    }
    if (!watchNextShown) {
        _player->SetIsInteractive(true);
    }
    RestartControlPanelTimer();
}

void PlayerPageView::Button_Loaded(QQuickItem* button) {
    if (!button) {
        return;
    }
    const QString name = button->objectName();
    if (name == u"CustomPlayButton") {
        _playButton = button;
    } else if (name == u"CustomRewindButton") {
        _rewindButton = button;
        // The rewind button gets this handler as well as the shared one below.
        // Qt::UniqueConnection refuses an identical second connection, so a repeated load does not
        // make one key press run twice.
        connect(platform::xaml::RoutedEvents::For(button), &platform::xaml::RoutedEvents::keyDown, this,
                &PlayerPageView::RewindButton_KeyDown, Qt::UniqueConnection);
    } else if (name == u"CustomForwardButton") {
        _forwardButton = button;
    } else {
        return;
    }
    connect(platform::xaml::RoutedEvents::For(button), &platform::xaml::RoutedEvents::keyDown, this,
            &PlayerPageView::ButtonKeyDown, Qt::UniqueConnection);
    // Loading order does not matter: whichever button arrives last triggers the initial focus.
    if (_playButton && _rewindButton && _forwardButton) {
        SetupButtons();
    }
}

void PlayerPageView::SetupButtons() {
    platform::xaml::FocusManager::Focus(_playButton, platform::xaml::FocusState::Programmatic);
}

void PlayerPageView::ButtonKeyDown(platform::xaml::KeyRoutedEventArgs* e) {
    if (e && !e->Handled() && e->Key() == platform::xaml::VirtualKey::Up && _player) {
        e->SetHandled(true);
        _player->SetIsInteractive(false);
    }
}

void PlayerPageView::RewindButton_KeyDown(platform::xaml::KeyRoutedEventArgs* e) {
    using platform::xaml::VirtualKey;
    // Tests OriginalKey so that only the gamepad's own left inputs leave the page, and skips
    // events another handler has already taken.
    if (e && !e->Handled() &&
        (e->OriginalKey() == VirtualKey::GamepadDPadLeft ||
         e->OriginalKey() == VirtualKey::GamepadLeftThumbstickLeft)) {
        e->SetHandled(true);
        GoBack();
    }
}

void PlayerPageView::RestartControlPanelTimer() {
    // Stopping first discards the countdown in progress, so the interval runs from the latest
    // activity.
    controlPanelTimer.Stop();
    controlPanelTimer.Start();
}

void PlayerPageView::ShowCursor() {
    if (_cursorHidden) {
        _cursorHidden = false;
        // Restores the shape held in _cursor, or drops the item's own cursor when none is held.
        // The flag makes repeated calls, one for each pointer move, do nothing.
        if (_cursor) {
            setCursor(QCursor(*_cursor));
        } else {
            unsetCursor();
        }
    }
}

void PlayerPageView::HideCursor() {
    if (!_cursorHidden) {
        _cursorHidden = true;
        setCursor(QCursor(Qt::BlankCursor));
    }
}

QString PlayerPageView::CurrentState(const QString& group) const {
    for (auto* candidate : platform::xaml::VisualStateManager::GetVisualStateGroups(this)) {
        if (candidate->Name() == group) {
            return candidate->CurrentState();
        }
    }
    // An unknown group gives a null string, which matches no state name, so callers treat the
    // panel as closed.
    return QString();
}

QQuickItem* PlayerPageView::Named(const QString& name) const {
    return findChild<QQuickItem*>(name);
}

}  // namespace rewinda::playback
