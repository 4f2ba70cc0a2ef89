#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "data/foundation/TimeSpan.h"
#include "platform/media/DisplayRequest.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/ads/FreeWheelPlugin.h"
#include "playback/AdGate.h"
#include "playback/PlaybackProgress.h"
#include "shell/services/ShutdownDeferralIntrest.h"
#include "uikit/timers/SingleTickTimer.h"
#include "views/base/CoreView.h"

namespace rewinda::platform::media {
class AdHandlerPlugin;
}

namespace rewinda::platform::xaml {
class KeyRoutedEventArgs;
}

namespace rewinda::playback {

class PlayerPageViewModel;
class ForwardRewindPlugin;
class PlaybackRateChangedEventArgs;

// The player page: on every arrival it builds a new media player with its advertising, adaptive and (on
// the console) trick-play plug-ins, hands its view model the six callbacks through which the stream
// starts once the ad schedule is known (or 5 s have passed), and on departure tears the player down and
// restores the menu, the display, the orientation and full screen.
class PlayerPageView : public views::CoreView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(rewinda::platform::media::MediaPlayer* player READ Player NOTIFY playerChanged)
    Q_PROPERTY(bool playerVisible READ PlayerVisible NOTIFY playerVisibleChanged)
    Q_PROPERTY(QString playbackRateText READ PlaybackRateText NOTIFY playbackRateTextChanged)
    Q_PROPERTY(bool isXbox READ IsXbox CONSTANT)

public:
    static constexpr std::chrono::milliseconds kAdScheduleWait{5000};
    static constexpr std::chrono::milliseconds kControlPanelInterval{5000};
    // A tap waits this long for a second one before it plays or pauses.
    static constexpr std::chrono::milliseconds kSingleTapDelay{200};

    explicit PlayerPageView(QQuickItem* parent = nullptr);
    ~PlayerPageView() override;

    // The cached view model, else the page's view model when it is a player view model.
    PlayerPageViewModel* Vm();
    platform::media::MediaPlayer* Player() const { return _player.get(); }
    bool PlayerVisible() const { return _playerVisible; }
    const QString& PlaybackRateText() const { return _playbackRateText; }
    bool IsXbox() const;
    platform::media::AdHandlerPlugin* AdPlayerPlugin() const { return _adPlayerPlugin; }
    data::TimeSpan ProgrammeDuration() const { return progress.ProgrammeDuration(); }
    const PlaybackProgress& Progress() const { return progress; }
    double Rate() const { return rate; }
    bool IsError() const { return isError; }
    const std::shared_ptr<AdGate>& AdSemaphore() const { return _adSemaphore; }
    platform::media::DisplayRequest& DisplayRequest() { return _displayRequest; }

    void BuildPlayer();
    void TeardownPlayer();
    void OnEnsureAdsUpdated(const QUrl& adUri);
    void OnEnsureSourceUpdated(const QUrl& streamUri);
    void UpdateAds(const QUrl& adUri);
    void OnShowPlayer();
    void OnResumePlayback(std::optional<data::TimeSpan> position);
    void OnPausePlayback();
    void OnHidePlayer() {}

    // Handlers of the player's events.
    void MediaFailed(const QString& errorText);
    void MediaStarted();
    void UpdateAdStates();
    void AdPlugin_AdStateChanged(platform::media::AdvertisingState newState);
    void ShowMergedGuidanceAlertIfAppropriate();
    void Player_CurrentStateChanged();
    void PluginPlaybackRateChanged(ForwardRewindPlugin* sender, const PlaybackRateChangedEventArgs& e);
    void ControlPanelTimerTick();

    // Interaction: taps, the control panel, keys and the console's panel buttons.
    // Plays a paused programme and pauses a playing one; adverts are not the viewer's to pause.
    Q_INVOKABLE void TogglePlayPause();
    void Player_Tapped();
    void Player_DoubleTapped();
    void Player_IsInteractiveChanged();
    Q_INVOKABLE void PlayerView_KeyDown(rewinda::platform::xaml::KeyRoutedEventArgs* e);
    Q_INVOKABLE void Button_Loaded(QQuickItem* button);
    Q_INVOKABLE void OnPointerPressed();
    Q_INVOKABLE void OnPointerMoved();
    void ButtonKeyDown(platform::xaml::KeyRoutedEventArgs* e);
    void RewindButton_KeyDown(platform::xaml::KeyRoutedEventArgs* e);
    bool IsCursorHidden() const { return _cursorHidden; }

    // Progress, milestones and resume positions.
    void PlaybackPositionChanged(qint64 positionMs);
    void CheckAndSendOmnitureProgress();
    void ScrubbingCompleted();
    void Player_RateChanged(double newRate);
    void TrackVideoAbandon();
    // Establishes the resume position from the player's and stores it; `callback`, when given, runs once
    // the store has answered or decided there is nothing to store.
    void StoreResumePosition(std::function<void()> callback);
    void ApplicationSuspending(shell::ShutdownDeferralIntrest::Completed done);

signals:
    void playerChanged();
    void playerVisibleChanged();
    void playbackRateTextChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) override;

private:
    void PlayerInitialized();
    void Advertisements_CollectionChanged(const QList<platform::media::Advertisement>& added);
    void GoToState(const QString& state);
    void SetPlayerVisible(bool value);
    void SetPlaybackRateText(const QString& text);
    void PlayerPageView_Loaded();
    void PlayerPageView_Unloaded();
    void SetupButtons();
    void RestartControlPanelTimer();
    void ShowCursor();
    void HideCursor();
    QString CurrentState(const QString& group) const;
    // The trick-play rate: the plug-in's as soon as it changes, before the page is told.
    double CurrentRate() const;
    QQuickItem* Named(const QString& name) const;

    std::shared_ptr<AdGate> _adSemaphore;
    std::unique_ptr<platform::media::MediaPlayer> _player;
    std::optional<Qt::CursorShape> _cursor;
    platform::media::DisplayRequest _displayRequest;
    QString _mediaFailedTitle;
    QString _mediaFailedMessage;
    bool isError = false;
    bool focusRestored = false;
    bool hasPlayedPrerollAds = false;
    bool isPaused = false;
    double rate = 1.0;
    bool isPlayerInitialized = false;
    bool isAdsEnsured = false;
    bool markersInitialized = false;
    bool isCreditSqueeze = false;
    bool isMergedGuidanceShown = false;
    uikit::SingleTickTimer controlPanelTimer;
    PlaybackProgress progress;
    QPointer<PlayerPageViewModel> _vm;
    std::shared_ptr<PlayerPageViewModel> _ownedVm;
    platform::media::AdHandlerPlugin* _adPlayerPlugin = nullptr;
    QList<QMetaObject::Connection> _playerConnections;
    bool _playerVisible = false;
    bool _focusGiven = false;
    bool _registeredForSuspension = false;
    QString _playbackRateText;
    bool singleTap = false;
    bool _cursorHidden = false;
    QPointer<QQuickItem> _playButton;
    QPointer<QQuickItem> _rewindButton;
    QPointer<QQuickItem> _forwardButton;
};

}  // namespace rewinda::playback
