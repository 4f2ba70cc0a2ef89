/*
 * Runs the player page from arrival to departure: it builds a media player with its advert
 * plug-ins, links it to the view model through callbacks, and turns player events into visual
 * states and tracking calls. Arriving builds the player and then installs the callbacks. The
 * advert address loads the schedule, while the stream address waits at a gate until that load ends
 * or a time-out passes. State changes feed the viewing time and the pause and resume reports.
 * Leaving reports and stores the position first, because the teardown that follows clears the
 * progress and destroys the player.
 */
#include "playback/PlayerPageView.h"

#include <QCursor>
#include <QQuickWindow>

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Localization.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "platform/media/AdaptivePlugin.h"
#include "platform/media/MediaLog.h"
#include "platform/media/QtMediaEngineFactory.h"
#include "platform/media/SystemMediaTransportControls.h"
#include "platform/media/ads/AdHandlerPlugin.h"
#include "platform/media/ads/FreeWheelPlugin.h"
#include "platform/net/HttpTransport.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/VisualStateManager.h"
#include "playback/PlayerPageViewModel.h"
#include "playback/plugins/ForwardRewindPlugin.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/navigation/NavigationService.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/ShutdownDeferralIntrest.h"
#include "shell/startup/AppOrientationStack.h"
#include "uikit/timers/Fullscreen.h"

namespace rewinda::playback {

using namespace Qt::StringLiterals;
using platform::media::AdvertisingState;
using platform::media::MediaElementState;
using platform::media::MediaPlayer;
using platform::media::Milliseconds;

namespace {

// Compared with the back stack's page names when the page is left, so it must match the name used
// for navigation.
const QString kPageType = u"PlayerPageView"_s;
// Searched for inside the engine's error text; MediaFailed sends the viewer an error message for
// this failure alone.
const QString kSourceNotSupported = u"MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED"_s;

// Takes a getter of the navigation service rather than an action, so the service is looked up at
// the time of the call. A missing service or an empty action means nothing is done.
void RunMenuAction(std::function<void()> (shell::NavigationService::*which)() const) {
    if (!data::IoC::IsRegistered<shell::NavigationService>()) {
        return;
    }
    if (const auto action = (data::IoC::Get<shell::NavigationService>().get()->*which)()) {
        action();
    }
}

// A registered factory takes precedence over the Qt engine. BuildPlayer uses this both for the
// first engine and as the maker the player can call for more.
std::unique_ptr<platform::media::IMediaEngine> CreateEngine() {
    if (data::IoC::IsRegistered<platform::media::IMediaEngineFactory>()) {
        return data::IoC::Get<platform::media::IMediaEngineFactory>()->Create();
    }
    return platform::media::QtMediaEngineFactory().Create();
}

std::shared_ptr<platform::net::HttpTransport> Transport() {
    return data::IoC::IsRegistered<platform::net::HttpTransport>()
               ? data::IoC::Get<platform::net::HttpTransport>()
               : nullptr;
}

// The player's own text when the table has it, else the general error text; `suffix` then carries the
// placeholder the player's message template would have had.
QString TextOr(const QString& key, const QString& fallbackKey, const QString& suffix = QString()) {
    // The fallback depends on a null text, so an empty but non-null one is kept as it is.
    const QString text = data::Localization::GetByLocalizationKey(key);
    return text.isNull() ? data::Localization::GetByLocalizationKey(fallbackKey) + suffix : text;
}

Milliseconds ToMilliseconds(data::TimeSpan span) {
    // The cast drops fractions: 1500.7 ms becomes 1500 ms.
    return Milliseconds{qint64(span.TotalMilliseconds())};
}

}  // namespace

PlayerPageView::PlayerPageView(QQuickItem* parent)
    : CoreView(parent),
      _mediaFailedTitle(TextOr(u"Player-MediaFailedTitle"_s, u"ErrorPromptGeneralErrorTitle"_s)),
      _mediaFailedMessage(
          TextOr(u"Player-MediaFailedMessage"_s, u"ErrorPromptGeneralErrorMessage"_s, u" ({0})"_s)),
      controlPanelTimer(kControlPanelInterval) {
    // Nothing global here: a page made and never shown leaves no registration behind.
    auto* lifecycle = platform::xaml::Lifecycle::For(this);
    connect(lifecycle, &platform::xaml::Lifecycle::loaded, this, &PlayerPageView::PlayerPageView_Loaded);
    connect(lifecycle, &platform::xaml::Lifecycle::unloaded, this, &PlayerPageView::PlayerPageView_Unloaded);
}

PlayerPageView::~PlayerPageView() {
    // The page can be destroyed while still registered, so the registration is withdrawn here as
    // well as on unloading.
    if (_registeredForSuspension) {
        shell::ShutdownDeferralIntrest::UnregisterIntrest(this);
    }
    // No visual states now: the layout is going too.
    for (const auto& connection : _playerConnections) {
        disconnect(connection);
    }
    if (_player) {
        // The transport controls were given a plain pointer, so they let go of the player before
        // it is destroyed.
        platform::media::SystemMediaTransportControls::GetForCurrentView().SetPlayer(nullptr);
        _player.reset();
    }
}

bool PlayerPageView::IsXbox() const {
    return data::DeviceFamily::Current()->IsXbox();
}

// Looks the view model up until the cast succeeds, then keeps the result. It gives nullptr while
// there is no view model of this type, so callers test it.
PlayerPageViewModel* PlayerPageView::Vm() {
    if (!_vm) {
        _vm = qobject_cast<PlayerPageViewModel*>(ViewModelObject());
    }
    return _vm.data();
}

void PlayerPageView::PlayerPageView_Loaded() {
    // A repeated loaded signal must not register the page twice; unloading clears the flag so that
    // a later load registers again.
    if (_registeredForSuspension) {
        return;
    }
    _registeredForSuspension = true;
    QPointer<PlayerPageView> self(this);
    shell::ShutdownDeferralIntrest::RegisterIntrest(this,
                                                    [self](shell::ShutdownDeferralIntrest::Completed done) {
                                                        if (self) {
                                                            self->ApplicationSuspending(std::move(done));
                                                        } else {
                                                            // The completion is still called when the page has
                                                            // gone, so the request does not stay unanswered.
                                                            done(nullptr);
                                                        }
                                                    });
}

void PlayerPageView::PlayerPageView_Unloaded() {
    if (_registeredForSuspension) {
        _registeredForSuspension = false;
        shell::ShutdownDeferralIntrest::UnregisterIntrest(this);
    }
}

// The view model is put in place before the base class handles the arrival. The player is built
// before the callbacks are installed, so a callback used straight away finds it there.
void PlayerPageView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    if (!ViewModelObject() && data::IoC::IsRegistered<PlayerPageViewModel>()) {
        SetViewModel(data::IoC::Get<PlayerPageViewModel>());
    }
    CoreView::OnNavigatedTo(e);
    // Kept from the first arrival with a window, and put back when the page is left.
    if (!_cursor && window()) {
        _cursor = window()->cursor().shape();
    }
    shell::AppOrientationStack::Push(static_cast<shell::DisplayOrientations>(
        int(shell::DisplayOrientations::Landscape) | int(shell::DisplayOrientations::LandscapeFlipped)));
    RunMenuAction(&shell::NavigationService::DisableMenu);
    _displayRequest.RequestActive();
    BuildPlayer();
    PlayerPageViewModel* vm = Vm();
    if (!vm) {
        return;
    }
    // The callbacks stay in the view model, which may outlive the page, so each checks a guarded
    // pointer before it touches the page.
    QPointer<PlayerPageView> self(this);
    vm->EnsureAdsUpdated = [self](const QUrl& uri) {
        if (self) {
            self->OnEnsureAdsUpdated(uri);
        }
    };
    vm->EnsureSourceUpdated = [self](const QUrl& uri) {
        if (self) {
            self->OnEnsureSourceUpdated(uri);
        }
    };
    vm->ResumePlayback = [self](std::optional<data::TimeSpan> at) {
        if (self) {
            self->OnResumePlayback(at);
        }
    };
    vm->PausePlayback = [self] {
        if (self) {
            self->OnPausePlayback();
        }
    };
    vm->ShowPlayer = [self] {
        if (self) {
            self->OnShowPlayer();
        }
    };
    vm->HidePlayer = [self] {
        if (self) {
            self->OnHidePlayer();
        }
    };
}

void PlayerPageView::BuildPlayer() {
    if (!Vm()) {
        return;
    }
    // Nothing of a previous player is reused.
    TeardownPlayer();
    // Each player gets a new gate, because a released gate does not close again. Replacing the old
    // one also drops its waits.
    _adSemaphore = std::make_shared<AdGate>(platform::xaml::UiThread::Scheduler());
    auto player = std::make_unique<MediaPlayer>(CreateEngine(), [] { return CreateEngine(); });
    player->SetName(u"player"_s);
    player->SetAutoPlay(true);
    player->SetSeekWhileScrubbing(true);
    player->SetAutoHideInterval(std::chrono::seconds(5));
    player->SetIsStopEnabled(true);
    player->SetIsStopVisible(true);
    player->SetMediaEndedBehavior(platform::media::MediaEndedBehavior::Reset);

    // The scheduler belongs to the UI thread, so the shared pointer handed over has a deleter that
    // does nothing; an ordinary one would destroy an object the page does not own.
    auto adHandler = std::make_shared<platform::media::AdHandlerPlugin>(
        Transport(), std::shared_ptr<platform::system::Scheduler>(&platform::xaml::UiThread::Scheduler(),
                                                                  [](platform::system::Scheduler*) {}));
    adHandler->SetAutoLoadAdPlayerFactoryPlugin(true);
    // Connections are collected so that teardown can cut them before the player is destroyed.
    _playerConnections.append(connect(adHandler.get(), &platform::media::AdHandlerPlugin::adStateChanged,
                                      this, &PlayerPageView::AdPlugin_AdStateChanged));
    player->AddPlugin(adHandler);
    auto scheduler = std::make_shared<platform::media::FreeWheelPlugin>(Transport());
    scheduler->SetInterruptScrub(false);
    player->AddPlugin(scheduler);
    player->AddPlugin(std::make_shared<platform::media::AdaptivePlugin>());
    // The trick-play plug-in is added on Xbox alone, and the player's own interactive modes are
    // set to None there.
    if (IsXbox()) {
        auto trickPlay = std::make_shared<ForwardRewindPlugin>();
        connect(trickPlay.get(), &ForwardRewindPlugin::PlaybackRateChanged, this,
                &PlayerPageView::PluginPlaybackRateChanged);
        player->AddPlugin(trickPlay);
        player->SetInteractiveActivationMode(platform::media::InteractionType::None);
        player->SetInteractiveDeactivationMode(platform::media::InteractionType::None);
    }
    MediaPlayer* raw = player.get();
    _playerConnections.append(
        connect(raw, &MediaPlayer::isInteractiveChanged, this, &PlayerPageView::Player_IsInteractiveChanged));
    _playerConnections.append(
        connect(raw, &MediaPlayer::initialized, this, &PlayerPageView::PlayerInitialized));
    _playerConnections.append(connect(raw, &MediaPlayer::mediaFailed, this, &PlayerPageView::MediaFailed));
    _playerConnections.append(connect(raw, &MediaPlayer::mediaStarted, this, &PlayerPageView::MediaStarted));
    _playerConnections.append(
        connect(raw, &MediaPlayer::currentStateChanged, this, &PlayerPageView::Player_CurrentStateChanged));
    _playerConnections.append(
        connect(raw, &MediaPlayer::advertisingStateChanged, this, &PlayerPageView::UpdateAdStates));
    // The timer belongs to the page and outlives each player, so this connection is collected too;
    // left in place, every rebuild would add another call per tick.
    _playerConnections.append(connect(&controlPanelTimer, &uikit::SingleTickTimer::Tick, this,
                                      &PlayerPageView::ControlPanelTimerTick));
    _playerConnections.append(
        connect(raw, &MediaPlayer::positionChanged, this, &PlayerPageView::PlaybackPositionChanged));
    _playerConnections.append(
        connect(raw, &MediaPlayer::scrubbingCompleted, this, &PlayerPageView::ScrubbingCompleted));
    _playerConnections.append(
        connect(raw, &MediaPlayer::doubleTapped, this, &PlayerPageView::Player_DoubleTapped));
    _playerConnections.append(connect(raw, &MediaPlayer::tapped, this, &PlayerPageView::Player_Tapped));
    platform::media::SystemMediaTransportControls::GetForCurrentView().SetPlayer(raw);
    // Ownership moves to the page after the plug-ins and handlers are attached, so whoever reacts
    // to playerChanged meets a fully wired player. The raw pointer stays valid, as the object
    // itself does not move.
    _player = std::move(player);
    emit playerChanged();
    // The player comes into its place in the layout on the next turn of the event loop; it is
    // initialized then, as the platform's player is once its template is applied.
    QPointer<MediaPlayer> built(raw);
    // The page may tear the player down before the posted call runs; the guarded pointer is then
    // null and the call does nothing.
    platform::xaml::UiThread::Post([built] {
        if (built) {
            built->Initialize();
        }
    });
}

// Adverts need both an initialized player and an address, and the two can come in either order.
// Whichever comes second calls UpdateAds: this method reads the address from the view model,
// OnEnsureAdsUpdated uses the one it was given.
void PlayerPageView::PlayerInitialized() {
    isPlayerInitialized = true;
    // A programme without adverts has an empty ad address: its empty schedule completes at once, so the
    // stream does not wait out the ad server's time-out.
    if (isAdsEnsured && Vm()) {
        UpdateAds(Vm()->AdSource());
    }
    if (auto handler = _player ? _player->FindPlugin<platform::media::AdHandlerPlugin>() : nullptr) {
        _adPlayerPlugin = handler.get();
        _adPlayerPlugin->SetCompanionHostStyle(u"ADHOSTSTYLE"_s);
    }
    platform::media::SystemMediaTransportControls::GetForCurrentView().SetIsEnabled(false);
}

void PlayerPageView::OnEnsureAdsUpdated(const QUrl& adUri) {
    isAdsEnsured = true;
    if (isPlayerInitialized) {
        UpdateAds(adUri);
    }
}

void PlayerPageView::UpdateAds(const QUrl& adUri) {
    if (!_player) {
        return;
    }
    auto plugin = _player->FindPlugin<platform::media::FreeWheelPlugin>();
    if (!plugin) {
        return;
    }
    // The old connection goes first, because a second address for the same player would otherwise
    // have each advert list handled twice.
    disconnect(plugin.get(), &platform::media::FreeWheelPlugin::advertisementsAdded, this, nullptr);
    connect(plugin.get(), &platform::media::FreeWheelPlugin::advertisementsAdded, this,
            &PlayerPageView::Advertisements_CollectionChanged);
    // The previous schedule is cleared before the new one loads, so adverts of two addresses do
    // not mix.
    plugin->ClearHandledAds();
    plugin->ClearAdvertisements();
    plugin->SetSeekToAdPosition(false);
    // The callback is tied to the gate of this load. If the player is rebuilt meanwhile, a late
    // answer finds that gate gone and cannot open the new one.
    std::weak_ptr<AdGate> gate = _adSemaphore;
    // The result is ignored: any completed load opens the gate, and the stream then starts without
    // waiting out the time-out.
    plugin->LoadAds(adUri, [gate](bool) {
        if (auto alive = gate.lock()) {
            alive->Release();
        }
    });
}

void PlayerPageView::OnEnsureSourceUpdated(const QUrl& streamUri) {
    if (!_player || !_adSemaphore) {
        return;
    }
    QPointer<PlayerPageView> self(this);
    // Runs at once when the schedule has already loaded, otherwise on its completion or after
    // kAdScheduleWait. A slow advert server can thus delay the stream but not block it.
    _adSemaphore->Wait(kAdScheduleWait, [self, streamUri] {
        if (!self) {
            return;
        }
        auto apply = [self, streamUri] {
            // The dispatcher may run this later than the gate's callback, so page and player are
            // checked again.
            if (self && self->_player) {
                self->_player->SetSource(streamUri);
            }
        };
        if (data::IoC::IsRegistered<shell::IDispatcherHelperService>()) {
            data::IoC::Get<shell::IDispatcherHelperService>()->CheckBeginInvokeOnUI(apply);
        } else {
            apply();
        }
    });
}

void PlayerPageView::OnShowPlayer() {
    SetPlayerVisible(true);
    // Focus is given the first time a player is shown; teardown clears the flag for the next one.
    // Later shows leave the focus where the viewer put it.
    if (!_focusGiven) {
        _focusGiven = true;
        platform::xaml::FocusManager::Focus(this, platform::xaml::FocusState::Programmatic);
    }
}

// With a position, this sets where play will start and does not start it; without one, it resumes
// the player. The position also goes to the progress, which keeps skipped milestones from
// counting: a start at 50 per cent rules out the one at 25.
void PlayerPageView::OnResumePlayback(std::optional<data::TimeSpan> position) {
    if (!_player) {
        return;
    }
    if (position) {
        _player->SetStartupPosition(ToMilliseconds(*position));
        progress.SetInitialResumePosition(*position);
        return;
    }
    _player->PlayResume();
}

void PlayerPageView::OnPausePlayback() {
    if (_player && _player->CanPause()) {
        _player->Pause();
    }
}

void PlayerPageView::Advertisements_CollectionChanged(const QList<platform::media::Advertisement>& added) {
    if (!_player) {
        return;
    }
    for (const auto& advertisement : added) {
        // Breaks of other kinds get no marker on the timeline.
        if (advertisement.kind == platform::media::AdBreakKind::Midroll) {
            _player->AddVisualMarker({advertisement.time});
        }
    }
}

void PlayerPageView::MediaStarted() {
    if (!_player) {
        return;
    }
    // Read once media has started; while the duration is zero, milestones and completion both
    // answer false.
    progress.SetProgrammeDuration(PlaybackProgress::ToTimeSpan(_player->Duration()));
    if (!markersInitialized) {
        for (const auto& marker : _player->Markers()) {
            if (marker.type == platform::media::kAdvertisementMarkerType) {
                _player->AddVisualMarker({marker.time});
            }
        }
        // The flag follows the visual markers present, including those added from the advert
        // schedule. While there are none, the next start tries again.
        markersInitialized = !_player->VisualMarkers().isEmpty();
    }
}

void PlayerPageView::UpdateAdStates() {
    if (!_player) {
        return;
    }
    if (_player->AdvertisingState() == AdvertisingState::None) {
        GoToState(u"NotPlayingAd"_s);
        return;
    }
    GoToState(u"PlayingAd"_s);
    // The programme is held while an advert is active. The Paused state this causes is not counted
    // as the viewer's, since Player_CurrentStateChanged excludes advertising.
    _player->Pause();
}

// When an advert ends over a paused programme, no Playing state may follow to bring up the
// guidance, so it is shown from here.
void PlayerPageView::AdPlugin_AdStateChanged(AdvertisingState newState) {
    if (newState == AdvertisingState::None && _player &&
        _player->CurrentState() == MediaElementState::Paused) {
        ShowMergedGuidanceAlertIfAppropriate();
    }
}

void PlayerPageView::ShowMergedGuidanceAlertIfAppropriate() {
    if (isMergedGuidanceShown || !Vm() || !Vm()->IsGuidanceRequired()) {
        return;
    }
    // Both callers can arrive for the same programme; the flag limits the alert to one per player
    // and is cleared by teardown.
    isMergedGuidanceShown = true;
    GoToState(u"MergedGuidanceVisible"_s);
}

void PlayerPageView::Player_CurrentStateChanged() {
    if (!_player) {
        return;
    }
    const MediaElementState state = _player->CurrentState();
    // Comes before the pause is reported, so that the stretch just ended is already in the recent
    // time that PopRecentTimeViewed returns.
    progress.SaveTimeViewed(state == MediaElementState::Playing);
    PlayerPageViewModel* vm = Vm();
    // The player stands in for its interactive view model: a programme held under an advert, or not yet
    // started, is not one the viewer paused.
    if (state == MediaElementState::Paused && !_player->IsAdvertising() &&
        _player->Position() != Milliseconds{0}) {
        GoToState(u"PauseElementVisible"_s);
        StoreResumePosition(nullptr);
        // Trick play pauses the programme too; that is no pause of the viewer's.
        if (hasPlayedPrerollAds && CurrentRate() == 1.0 && vm) {
            // Makes the next Playing state report a resume after a pause as well as a play.
            isPaused = true;
            vm->TrackVideoPause(progress.PopRecentTimeViewed());
        }
    } else {
        GoToState(u"PauseElementCollapsed"_s);
    }
    if (state != MediaElementState::Playing) {
        return;
    }
    // Play that starts under an advert is stopped again and returns before tracking, so it does
    // not mark the pre-roll adverts as done.
    if (_player->AdvertisingState() != AdvertisingState::None) {
        _player->Pause();
        return;
    }
    ShowMergedGuidanceAlertIfAppropriate();
    // Set once the programme itself plays; a pause before that is not tracked.
    hasPlayedPrerollAds = true;
    if (vm) {
        vm->TrackVideoPlayOrResume();
        if (isPaused) {
            isPaused = false;
            vm->TrackResumeAfterPause();
        }
    }
}

void PlayerPageView::PluginPlaybackRateChanged(ForwardRewindPlugin*, const PlaybackRateChangedEventArgs& e) {
    rate = e.Rate();
    // Trick play runs on the plug-in's scrubbing, not on the player's own rate, so its rate is the one.
    Player_RateChanged(rate);
    // A rate of 1.0 means trick play has ended: the rate display closes, and the programme, which
    // trick play had paused, resumes.
    if (rate == 1.0) {
        controlPanelTimer.Start();
        GoToState(u"PlaybackRateClosed"_s);
        SetPlaybackRateText(QString());
        if (_player) {
            _player->PlayResume();
        }
        return;
    }
    GoToState(u"PlaybackRateOpen"_s);
    const QString magnitude = QString::number(std::abs(rate));
    // The sign goes before the x: a rate of -8 shows as -x8, and 4 as x4.
    SetPlaybackRateText(rate < 0 ? u"-x"_s + magnitude : u"x"_s + magnitude);
}

void PlayerPageView::ControlPanelTimerTick() {
    // The control panel stays up during trick play; the timer is started again when the rate
    // returns to 1.0.
    if (_player && rate == 1.0) {
        _player->SetIsInteractive(false);
    }
}

void PlayerPageView::MediaFailed(const QString& errorText) {
    // One failure can be reported several times; those after the first are dropped until teardown
    // clears the flag.
    if (isError) {
        return;
    }
    isError = true;
    qCWarning(platform::media::lcPlayer) << "the programme failed:" << errorText;
    if (errorText.contains(kSourceNotSupported)) {
        auto error = std::make_shared<data::ErrorData>();
        error->SetTitle(_mediaFailedTitle);
        // A copy, because replace changes the string in place and the stored template must keep
        // its {0}.
        QString message = _mediaFailedMessage;
        error->SetMessage(message.replace(u"{0}"_s, errorText));
        platform::mvvm::Messenger::Default()->Send(data::NavigateToErrorMessage(error));
    }
    shell::AppOrientationStack::Pop();
    uikit::Fullscreen::Exit();
    if (PlayerPageViewModel* vm = Vm()) {
        vm->CmsExceptionHandler(nullptr);
        if (_player) {
            // The recent time goes out with the error and is thereby reset, so a later report does
            // not count it again.
            vm->TrackVideoError(errorText, true, progress.PopRecentTimeViewed());
        }
    }
}

void PlayerPageView::OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) {
    platform::mvvm::Messenger::Default()->Send(shell::PlayerNavigatedFromMessage{});
    RunMenuAction(&shell::NavigationService::EnableMenu);
    if (PlayerPageViewModel* vm = Vm()) {
        vm->showGuidanceDialogAction = nullptr;
    }
    if (platform::xaml::Frame* frame = Frame()) {
        const auto& back = frame->BackStack();
        // When the newest back entry is another player page, it is removed, so that going back
        // does not land on it.
        if (!back.isEmpty() && back.last().SourcePageType == kPageType) {
            frame->RemoveBackStackEntry(back.size() - 1);
        }
    }
    for (const QString& state :
         {u"WatchNextPanelClosed"_s, u"InfoPanelClosed"_s, u"PlaybackRateClosed"_s, u"NotPlayingAd"_s}) {
        GoToState(state);
    }
    ShowCursor();
    if (_cursor && window()) {
        window()->setCursor(QCursor(*_cursor));
    }
    // Must precede TeardownPlayer: after it there is no player, and the progress is back to its
    // starting values.
    if (_player && Vm()) {
        TrackVideoAbandon();
        StoreResumePosition(nullptr);
        Vm()->ClearCachedState();
    }
    TeardownPlayer();
    try {
        _displayRequest.RequestRelease();
    } catch (const std::exception&) {
        // A display that was never held is no reason to stop leaving.
    }
    shell::AppOrientationStack::Pop();
    uikit::Fullscreen::Exit();
    CoreView::OnNavigatedFrom(e);
}

void PlayerPageView::TeardownPlayer() {
    // The member is emptied before anything else, so handlers called during teardown see no player
    // and return early. A second call finds nothing and stops here, which lets BuildPlayer call
    // this freely.
    std::unique_ptr<MediaPlayer> player = std::exchange(_player, nullptr);
    if (!player) {
        return;
    }
    for (const QString& state :
         {u"NotPlayingAd"_s, u"StopInteracting"_s, u"WatchNextPanelClosed"_s,
          u"EndImageCollapsedVisualState"_s, u"MergedGuidanceCollapsed"_s, u"PauseElementCollapsed"_s}) {
        GoToState(state);
    }
    for (const auto& connection : _playerConnections) {
        disconnect(connection);
    }
    _playerConnections.clear();
    // UpdateAds connects this plug-in outside the collected list, so its connection is cut
    // separately.
    if (auto scheduler = player->FindPlugin<platform::media::FreeWheelPlugin>()) {
        disconnect(scheduler.get(), nullptr, this, nullptr);
    }
    controlPanelTimer.Stop();
    hasPlayedPrerollAds = false;
    isPaused = false;
    markersInitialized = false;
    focusRestored = false;
    // Without this, a player torn down during trick play would leave the next one unable to hide
    // its control panel.
    rate = 1.0;
    progress.Reset();
    isPlayerInitialized = false;
    isAdsEnsured = false;
    isCreditSqueeze = false;
    isMergedGuidanceShown = false;
    _adPlayerPlugin = nullptr;
    _focusGiven = false;
    singleTap = false;
    SetPlayerVisible(false);
    SetPlaybackRateText(QString());
    platform::media::SystemMediaTransportControls::GetForCurrentView().SetPlayer(nullptr);
    // Sent while the old object still exists, so that the layout can let go of it before the reset
    // below destroys it.
    emit playerChanged();
    player.reset();
    // Cleared last, so MediaFailed stays quiet about an already reported failure until the old
    // player has gone.
    isError = false;
}

void PlayerPageView::GoToState(const QString& state) {
    platform::xaml::VisualStateManager::GoToState(this, state, false);
}

void PlayerPageView::SetPlayerVisible(bool value) {
    // Signals go out on a real change alone, so setting the same value again does not wake the
    // layout.
    if (value != _playerVisible) {
        _playerVisible = value;
        emit playerVisibleChanged();
    }
}

void PlayerPageView::SetPlaybackRateText(const QString& text) {
    if (text != _playbackRateText) {
        _playbackRateText = text;
        emit playbackRateTextChanged();
    }
}

}  // namespace rewinda::playback
