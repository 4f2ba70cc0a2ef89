#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVideoSink>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/IMediaEngine.h"
#include "platform/media/IPlugin.h"
#include "platform/media/MediaTypes.h"

namespace rewinda::platform::media {

using MediaEngineFactory = std::function<std::unique_ptr<IMediaEngine>()>;

// The media player: a programme engine under one derived media state, with the settings, events,
// timeline markers, scrub operations and plug-ins the player page uses. Adverts play in engines of their
// own (CreateAdEngine) into the same video sink while the programme waits, paused.
//
// Position reports tell seeks from progress: Progressed carries only normal playback, so that a break is
// reached by watching up to it and never by jumping over it.
class MediaPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 position READ PositionMs NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ DurationMs NOTIFY durationChanged)
    Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY currentStateChanged)
    Q_PROPERTY(bool isBuffering READ IsBuffering NOTIFY currentStateChanged)
    Q_PROPERTY(bool isAdvertising READ IsAdvertising NOTIFY advertisingStateChanged)
    Q_PROPERTY(bool isInteractive READ IsInteractive WRITE SetIsInteractive NOTIFY isInteractiveChanged)
    Q_PROPERTY(QVariantList visualMarkerTimes READ VisualMarkerTimes NOTIFY visualMarkersChanged)
    Q_PROPERTY(QVideoSink* videoSink READ VideoSink WRITE SetVideoSink NOTIFY videoSinkChanged)

public:
    MediaPlayer(std::unique_ptr<IMediaEngine> engine, MediaEngineFactory adEngineFactory,
                QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Settings.
    const QString& Name() const { return _name; }
    void SetName(QString value) { _name = std::move(value); }
    bool AutoPlay() const { return _autoPlay; }
    void SetAutoPlay(bool value) { _autoPlay = value; }
    bool SeekWhileScrubbing() const { return _seekWhileScrubbing; }
    void SetSeekWhileScrubbing(bool value) { _seekWhileScrubbing = value; }
    Milliseconds AutoHideInterval() const { return _autoHideInterval; }
    void SetAutoHideInterval(Milliseconds value) { _autoHideInterval = value; }
    bool IsStopEnabled() const { return _isStopEnabled; }
    void SetIsStopEnabled(bool value) { _isStopEnabled = value; }
    bool IsStopVisible() const { return _isStopVisible; }
    void SetIsStopVisible(bool value) { _isStopVisible = value; }
    media::MediaEndedBehavior MediaEndedBehavior() const { return _mediaEndedBehavior; }
    void SetMediaEndedBehavior(media::MediaEndedBehavior value) { _mediaEndedBehavior = value; }
    InteractionType InteractiveActivationMode() const { return _activationMode; }
    void SetInteractiveActivationMode(InteractionType value) { _activationMode = value; }
    InteractionType InteractiveDeactivationMode() const { return _deactivationMode; }
    void SetInteractiveDeactivationMode(InteractionType value) { _deactivationMode = value; }

    // The programme. Setting a source opens it; with AutoPlay it starts once no advert holds it back, at
    // StartupPosition when one is set.
    const QUrl& Source() const { return _source; }
    void SetSource(const QUrl& source);
    const std::optional<Milliseconds>& StartupPosition() const { return _startupPosition; }
    void SetStartupPosition(std::optional<Milliseconds> value) { _startupPosition = value; }

    Milliseconds Position() const;
    // A seek within [StartTime, EndTime].
    void SetPosition(Milliseconds position);
    Milliseconds Duration() const { return _engine->Duration(); }
    Milliseconds StartTime() const { return Milliseconds{0}; }
    Milliseconds EndTime() const { return Duration(); }
    MediaElementState CurrentState() const { return _state; }
    double PlaybackRate() const { return _rate; }
    void SetPlaybackRate(double rate);
    bool CanPause() const {
        return _state == MediaElementState::Playing || _state == MediaElementState::Buffering;
    }
    bool IsPlayResumeEnabled() const;

    media::AdvertisingState AdvertisingState() const { return _advertisingState; }
    // Set by the advertising plug-ins. Returning to None lets a held-back start go ahead.
    void SetAdvertisingState(media::AdvertisingState state);

    bool IsInteractive() const { return _isInteractive; }
    void SetIsInteractive(bool value);

    // The interactive operations of the control panel.
    Q_INVOKABLE void PlayResume();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Stop();
    bool IsScrubbing() const { return _isScrubbing; }
    // False when the scrub is refused (no open media, or an advert is active); the caller then cancels.
    bool StartScrub(Milliseconds position);
    bool Scrub(Milliseconds position);
    void CompleteScrub(Milliseconds position);

    // Plug-ins, in the order added.
    void AddPlugin(std::shared_ptr<IPlugin> plugin);
    const std::vector<std::shared_ptr<IPlugin>>& Plugins() const { return _plugins; }
    template <typename T>
    std::shared_ptr<T> FindPlugin() const {
        for (const auto& plugin : _plugins) {
            if (auto found = std::dynamic_pointer_cast<T>(plugin)) {
                return found;
            }
        }
        return nullptr;
    }

    // Timeline markers; MarkerReached fires when playback (not a seek) passes one.
    const QList<TimelineMarker>& Markers() const { return _markers; }
    void AddMarker(TimelineMarker marker);
    void RemoveMarkers(const std::function<bool(const TimelineMarker&)>& which);
    // Markers drawn on the control panel's timeline; one per time.
    const QList<VisualMarker>& VisualMarkers() const { return _visualMarkers; }
    void AddVisualMarker(VisualMarker marker);
    void ClearVisualMarkers();

    // Raised once: the player is in place and its plug-ins are loaded.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    QVideoSink* VideoSink() const;
    void SetVideoSink(QVideoSink* sink);
    // A fresh engine for an advert, showing into the player's video sink.
    std::unique_ptr<IMediaEngine> CreateAdEngine() const;
    IMediaEngine& Engine() const { return *_engine; }

    // Pointer input on the video surface, from the layout.
    Q_INVOKABLE void RaiseTapped() { emit tapped(); }
    Q_INVOKABLE void RaiseDoubleTapped() { emit doubleTapped(); }

    qint64 PositionMs() const { return Position().count(); }
    qint64 DurationMs() const { return Duration().count(); }
    bool IsPlaying() const { return _state == MediaElementState::Playing; }
    bool IsBuffering() const {
        return _state == MediaElementState::Buffering || _state == MediaElementState::Opening;
    }
    bool IsAdvertising() const { return _advertisingState != media::AdvertisingState::None; }
    QVariantList VisualMarkerTimes() const;

signals:
    void initialized();
    void sourceChanged();
    // The programme is open; a pre-roll may claim the advertising state now, before it starts.
    void mediaOpened();
    // The programme first plays after it was opened.
    void mediaStarted();
    void mediaEnded();
    void mediaFailed(const QString& errorText);
    void positionChanged(qint64 positionMs);
    // Normal playback moved the position from `fromMs` to `toMs` (never raised for a seek).
    void progressed(qint64 fromMs, qint64 toMs);
    void seeked(qint64 toMs);
    void durationChanged();
    void currentStateChanged();
    void advertisingStateChanged();
    void rateChanged();
    void scrubbingCompleted();
    void skippingAhead();
    void isInteractiveChanged();
    void interactiveViewModelChanged();
    void tapped();
    void doubleTapped();
    void markerReached(const rewinda::platform::media::TimelineMarker& marker);
    void visualMarkersChanged();
    void videoSinkChanged();
    void firstFrameShown();

private:
    void OnEngineStatus(IMediaEngine::Status status);
    void OnEnginePosition(qint64 positionMs);
    void OnEngineError(MediaEngineError error);
    void SetState(MediaElementState state);
    void TryStart();
    void SeekEngine(Milliseconds position);

    std::unique_ptr<IMediaEngine> _engine;
    MediaEngineFactory _adEngineFactory;
    std::vector<std::shared_ptr<IPlugin>> _plugins;
    QString _name;
    bool _autoPlay = true;
    bool _seekWhileScrubbing = false;
    Milliseconds _autoHideInterval{3000};
    bool _isStopEnabled = false;
    bool _isStopVisible = false;
    media::MediaEndedBehavior _mediaEndedBehavior = media::MediaEndedBehavior::Stop;
    InteractionType _activationMode = InteractionType::All;
    InteractionType _deactivationMode = InteractionType::All;
    QUrl _source;
    std::optional<Milliseconds> _startupPosition;
    MediaElementState _state = MediaElementState::Closed;
    media::AdvertisingState _advertisingState = media::AdvertisingState::None;
    double _rate = 1.0;
    bool _isInteractive = false;
    bool _isScrubbing = false;
    bool _initialized = false;
    bool _opened = false;
    bool _startPending = false;
    bool _started = false;
    bool _stopRequested = false;
    std::optional<Milliseconds> _pendingSeek;
    int _staleReports = 0;
    Milliseconds _lastPosition{0};
    QList<TimelineMarker> _markers;
    QList<VisualMarker> _visualMarkers;
    QPointer<QVideoSink> _videoSink;
};

}  // namespace rewinda::platform::media
