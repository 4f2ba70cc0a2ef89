/*
 * Turns page requests and engine reports into one media state and one stream of position events.
 * Requests go down to the engine; its signals come back through OnEngineStatus, OnEnginePosition
 * and OnEngineError, which update the state and raise the player's own signals. The held-back
 * start goes through TryStart, which plays only when a start is pending, the media is open and no
 * advert is active. Seeks pass through SeekEngine, whose pending target lets later position
 * reports be told from playback.
 */
#include "platform/media/MediaPlayer.h"

#include <QVideoSink>

#include <algorithm>

#include "platform/media/MediaLog.h"

namespace rewinda::platform::media {

namespace {

// A position report further than this from the previous one is a jump, not playback.
constexpr Milliseconds kLargestProgressStep{2500};
// How close an engine report must be to a requested seek to count as that seek.
constexpr Milliseconds kSeekTolerance{1000};
// Reports far from the target that are ignored after a seek. The fifth ends the wait, and its
// position is accepted.
constexpr int kStaleReportsBeforeSeekLands = 4;

}  // namespace

MediaPlayer::MediaPlayer(std::unique_ptr<IMediaEngine> engine, MediaEngineFactory adEngineFactory,
                         QObject* parent)
    : QObject(parent), _engine(std::move(engine)), _adEngineFactory(std::move(adEngineFactory)) {
    // These three reach handlers because they change the player's state; duration and first-frame
    // signals are passed straight on.
    connect(_engine.get(), &IMediaEngine::statusChanged, this, &MediaPlayer::OnEngineStatus);
    connect(_engine.get(), &IMediaEngine::positionChanged, this, &MediaPlayer::OnEnginePosition);
    connect(_engine.get(), &IMediaEngine::durationChanged, this, &MediaPlayer::durationChanged);
    connect(_engine.get(), &IMediaEngine::errorOccurred, this, &MediaPlayer::OnEngineError);
    connect(_engine.get(), &IMediaEngine::firstFrameShown, this, &MediaPlayer::firstFrameShown);
}

MediaPlayer::~MediaPlayer() {
    // Plug-ins go first: they may still talk to the player while they unload.
    for (const auto& plugin : _plugins) {
        plugin->Unload();
        // Plug-ins are shared and may outlive the player, so each is handed null once it has
        // unloaded.
        plugin->SetMediaPlayer(nullptr);
    }
    _plugins.clear();
    // Disconnected before Stop, as the status change it causes could otherwise run OnEngineStatus
    // while the player is being destroyed.
    _engine->disconnect(this);
    _engine->Stop();
}

void MediaPlayer::SetSource(const QUrl& source) {
    if (source == _source) {
        return;
    }
    _source = source;
    // Everything kept about the previous source is reset before the engine is told, because the
    // engine can report a status from inside its own SetSource.
    _opened = false;
    _started = false;
    _stopRequested = false;
    _pendingSeek.reset();
    _lastPosition = Milliseconds{0};
    _startPending = _autoPlay && !source.isEmpty();
    qCInfo(lcPlayer) << "source" << LoggableUrl(source);
    emit sourceChanged();
    _engine->SetSource(source);
}

Milliseconds MediaPlayer::Position() const {
    // While a seek is under way its target is reported, so the timeline does not jump back to the
    // engine's old position.
    return _pendingSeek.value_or(_engine->Position());
}

void MediaPlayer::SetPosition(Milliseconds position) {
    if (!_opened) {
        return;
    }
    // With a duration of 60000 ms, a request for 75000 seeks to 60000 and one for -500 seeks to 0.
    SeekEngine(std::clamp(position, StartTime(), EndTime()));
}

void MediaPlayer::SeekEngine(Milliseconds position) {
    qCDebug(lcPlayer) << "seek from" << _lastPosition.count() << "to" << position.count();
    // The target is recorded before the engine is asked, so that a position report raised during
    // the call already finds it. A second seek replaces the target and restarts the stale count.
    _pendingSeek = position;
    _staleReports = 0;
    _lastPosition = position;
    _engine->Seek(position);
    emit seeked(position.count());
    emit positionChanged(position.count());
}

void MediaPlayer::SetPlaybackRate(double rate) {
    if (rate == _rate) {
        return;
    }
    _rate = rate;
    emit rateChanged();
}

bool MediaPlayer::IsPlayResumeEnabled() const {
    return _opened && (_state == MediaElementState::Paused || _state == MediaElementState::Stopped);
}

void MediaPlayer::SetAdvertisingState(media::AdvertisingState state) {
    if (state == _advertisingState) {
        return;
    }
    qCInfo(lcPlayer) << "advertising" << ToString(_advertisingState) << "->" << ToString(state);
    _advertisingState = state;
    emit advertisingStateChanged();
    if (state == media::AdvertisingState::None) {
        // TryStart reads the state again, so a handler of the signal above that claims a new
        // advert keeps the programme waiting.
        TryStart();
    }
}

void MediaPlayer::SetIsInteractive(bool value) {
    if (value == _isInteractive) {
        return;
    }
    _isInteractive = value;
    emit isInteractiveChanged();
}

void MediaPlayer::PlayResume() {
    if (_source.isEmpty()) {
        return;
    }
    if (!_opened) {
        // Not open yet: the request is remembered, and the first Paused report in OnEngineStatus
        // acts on it.
        _startPending = true;
        return;
    }
    _stopRequested = false;
    _engine->Play();
}

void MediaPlayer::Pause() {
    // A pause while an advert holds the start back keeps the start: the page pauses the programme for
    // every advert, the pre-roll included.
    if (!IsAdvertising()) {
        _startPending = false;
    }
    _engine->Pause();
}

void MediaPlayer::Stop() {
    _startPending = false;
    if (!_opened) {
        return;
    }
    // The engine reports a stop as Paused. This flag makes OnEngineStatus show that report as
    // Stopped, until playback is asked for or seen again.
    _stopRequested = true;
    _engine->Stop();
    SeekEngine(Milliseconds{0});
    SetState(MediaElementState::Stopped);
}

bool MediaPlayer::StartScrub(Milliseconds position) {
    if (!_opened || IsAdvertising()) {
        return false;
    }
    // Scrub and CompleteScrub do nothing unless this is set. Without _seekWhileScrubbing the
    // engine stays where it is until CompleteScrub makes the one seek.
    _isScrubbing = true;
    if (_seekWhileScrubbing) {
        SeekEngine(std::clamp(position, StartTime(), EndTime()));
    }
    return true;
}

bool MediaPlayer::Scrub(Milliseconds position) {
    if (!_isScrubbing || IsAdvertising()) {
        return false;
    }
    if (_seekWhileScrubbing) {
        SeekEngine(std::clamp(position, StartTime(), EndTime()));
    }
    return true;
}

void MediaPlayer::CompleteScrub(Milliseconds position) {
    if (!_isScrubbing) {
        return;
    }
    _isScrubbing = false;
    SeekEngine(std::clamp(position, StartTime(), EndTime()));
    emit scrubbingCompleted();
}

void MediaPlayer::AddPlugin(std::shared_ptr<IPlugin> plugin) {
    if (!plugin) {
        return;
    }
    _plugins.push_back(plugin);
    plugin->SetMediaPlayer(this);
    // Before Initialize, loading is left to it; a plug-in added later is loaded here. Either way
    // it is given its player first.
    if (_initialized) {
        plugin->Load();
    }
}

void MediaPlayer::AddMarker(TimelineMarker marker) {
    _markers.append(std::move(marker));
    // Sorted by time so that OnEnginePosition raises markers in timeline order when one step
    // passes several. The stable sort keeps markers at equal times in the order added.
    std::stable_sort(_markers.begin(), _markers.end(),
                     [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
}

void MediaPlayer::RemoveMarkers(const std::function<bool(const TimelineMarker&)>& which) {
    _markers.removeIf(which);
}

void MediaPlayer::AddVisualMarker(VisualMarker marker) {
    if (_visualMarkers.contains(marker)) {
        return;
    }
    _visualMarkers.append(marker);
    emit visualMarkersChanged();
}

void MediaPlayer::ClearVisualMarkers() {
    if (_visualMarkers.isEmpty()) {
        return;
    }
    _visualMarkers.clear();
    emit visualMarkersChanged();
}

QVariantList MediaPlayer::VisualMarkerTimes() const {
    QVariantList times;
    for (const VisualMarker& marker : _visualMarkers) {
        times.append(QVariant::fromValue(qint64(marker.time.count())));
    }
    return times;
}

void MediaPlayer::Initialize() {
    if (_initialized) {
        return;
    }
    // Set before the loop, so that a second call made while a plug-in loads returns at once.
    _initialized = true;
    for (const auto& plugin : _plugins) {
        plugin->Load();
    }
    emit initialized();
}

QVideoSink* MediaPlayer::VideoSink() const {
    // The QPointer clears itself when the sink is destroyed, so a lost sink reads as null.
    return _videoSink.data();
}

void MediaPlayer::SetVideoSink(QVideoSink* sink) {
    if (sink == _videoSink) {
        return;
    }
    _videoSink = sink;
    _engine->SetVideoSink(sink);
    emit videoSinkChanged();
}

// The caller owns the result and must expect null, either for want of a factory or from the
// factory itself. The engine gets the sink current at this moment; a later SetVideoSink reaches
// only the programme's engine.
std::unique_ptr<IMediaEngine> MediaPlayer::CreateAdEngine() const {
    if (!_adEngineFactory) {
        return nullptr;
    }
    auto engine = _adEngineFactory();
    if (engine) {
        engine->SetVideoSink(_videoSink.data());
    }
    return engine;
}

void MediaPlayer::SetState(MediaElementState state) {
    if (state == _state) {
        return;
    }
    qCInfo(lcPlayer) << "state" << ToString(_state) << "->" << ToString(state);
    _state = state;
    emit currentStateChanged();
}

void MediaPlayer::TryStart() {
    if (!_startPending || !_opened || IsAdvertising()) {
        return;
    }
    // Cleared before playing, so the end of a later advert does not start the programme a second
    // time.
    _startPending = false;
    if (_startupPosition && *_startupPosition > Milliseconds{0}) {
        // A startup position of 90000 ms in a programme of 60000 ms seeks to 60000. Unset or zero
        // skips the seek.
        SeekEngine(std::clamp(*_startupPosition, StartTime(), EndTime()));
    }
    _engine->Play();
}

void MediaPlayer::OnEngineStatus(IMediaEngine::Status status) {
    using Status = IMediaEngine::Status;
    switch (status) {
        case Status::NoMedia:
            SetState(MediaElementState::Closed);
            break;
        case Status::Loading:
            SetState(MediaElementState::Opening);
            break;
        case Status::Buffering:
            SetState(MediaElementState::Buffering);
            break;
        case Status::Playing:
            _stopRequested = false;
            SetState(MediaElementState::Playing);
            // Playing is also reported after a pause or buffering; the flag limits mediaStarted to
            // once per source.
            if (!_started) {
                _started = true;
                emit mediaStarted();
            }
            break;
        case Status::Paused:
            // The first Paused report after SetSource means the media is ready. _opened is set
            // before the signals so that their handlers can already seek, and TryStart comes last
            // so that a handler can still hold the start back.
            if (!_opened) {
                _opened = true;
                SetState(MediaElementState::Paused);
                emit durationChanged();
                emit mediaOpened();
                TryStart();
                break;
            }
            SetState(_stopRequested ? MediaElementState::Stopped : MediaElementState::Paused);
            break;
        case Status::Ended:
            qCInfo(lcPlayer) << "media ended";
            // The state is settled before mediaEnded goes out, so handlers see the final one. Only
            // Reset moves the position.
            switch (_mediaEndedBehavior) {
                case media::MediaEndedBehavior::Reset:
                    SeekEngine(StartTime());
                    SetState(MediaElementState::Paused);
                    break;
                case media::MediaEndedBehavior::Stop:
                    SetState(MediaElementState::Stopped);
                    break;
                case media::MediaEndedBehavior::Manual:
                    SetState(MediaElementState::Paused);
                    break;
            }
            emit mediaEnded();
            break;
        case Status::Failed:
            // Reported through OnEngineError.
            break;
    }
}

void MediaPlayer::OnEnginePosition(qint64 positionMs) {
    const Milliseconds position{positionMs};
    if (_pendingSeek) {
        // After a seek to 60000, a report of 59200 is 800 ms off and counts as landed, while 12000
        // counts as stale. Landing raises no signal, since SeekEngine has already announced the
        // target.
        if (std::chrono::abs(position - *_pendingSeek) <= kSeekTolerance) {
            // The engine caught up with a seek it was asked for: not playback.
            _pendingSeek.reset();
            _staleReports = 0;
            _lastPosition = position;
            return;
        }
        // Engines may report the old position a few times before the seek lands; one that never lands
        // exactly is taken where it is.
        if (++_staleReports <= kStaleReportsBeforeSeekLands) {
            return;
        }
        _pendingSeek.reset();
        _lastPosition = position;
        return;
    }
    const Milliseconds from = _lastPosition;
    _lastPosition = position;
    const Milliseconds step = position - from;
    // From 10000, a report of 10250 is progress. One of 13000 is a step of 3000 and one of 9000
    // goes backwards, so both are jumps; a repeated 10000 is dropped silently.
    if (step <= Milliseconds{0} || step > kLargestProgressStep) {
        if (step != Milliseconds{0}) {
            qCDebug(lcPlayer) << "position jumped from" << from.count() << "to" << positionMs;
            emit seeked(positionMs);
            emit positionChanged(positionMs);
        }
        return;
    }
    emit positionChanged(positionMs);
    emit progressed(from.count(), positionMs);
    // A copy: a handler may change the markers.
    const QList<TimelineMarker> markers = _markers;
    for (const TimelineMarker& marker : markers) {
        // The start is excluded and the end included, so neighbouring steps never share a marker.
        // One at 10000 fires in the step from 9800 to 10000 and not again in the step from 10000
        // to 10200.
        if (marker.time > from && marker.time <= position) {
            emit markerReached(marker);
        }
    }
}

void MediaPlayer::OnEngineError(MediaEngineError error) {
    const QString text = MediaErrorText(error);
    qCWarning(lcPlayer) << "media failed:" << text;
    // Dropped so that an advert ending after the failure does not try to start the programme.
    _startPending = false;
    SetState(MediaElementState::Closed);
    emit mediaFailed(text);
}

}  // namespace rewinda::platform::media
