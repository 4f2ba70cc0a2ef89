#include "platform/media/QtMediaEngine.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QSize>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media/MediaLog.h"

namespace rewinda::platform::media {

using namespace Qt::StringLiterals;

namespace {

// GStreamer's libsoup HTTP source can crash on its own reading thread when a pipeline is stopped or
// given a new source while a segment is still arriving, which the ad breaks do all the time. Its curl
// source has no such race, so it is preferred, unless the user ranked the sources themselves. This must
// happen before the first player starts GStreamer.
std::unique_ptr<QMediaPlayer> MakePlayer() {
    static const bool ranked = [] {
        if (!qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK")) {
            qputenv("GST_PLUGIN_FEATURE_RANK", QByteArrayLiteral("curlhttpsrc:MAX"));
        }
        return true;
    }();
    (void)ranked;
    return std::make_unique<QMediaPlayer>();
}

}  // namespace

QtMediaEngine::QtMediaEngine(QObject* parent)
    : IMediaEngine(parent), _player(MakePlayer()), _audio(std::make_unique<QAudioOutput>()) {
    _player->setAudioOutput(_audio.get());
    connect(_player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaEngine::Update);
    connect(_player.get(), &QMediaPlayer::playbackStateChanged, this, &QtMediaEngine::Update);
    connect(_player.get(), &QMediaPlayer::positionChanged, this, &IMediaEngine::positionChanged);
    connect(_player.get(), &QMediaPlayer::durationChanged, this, &IMediaEngine::durationChanged);
    connect(_player.get(), &QMediaPlayer::tracksChanged, this, &IMediaEngine::renditionsChanged);
    connect(_player.get(), &QMediaPlayer::errorOccurred, this, &QtMediaEngine::OnError);
}

QtMediaEngine::~QtMediaEngine() {
    disconnect(_frameConnection);
    disconnect(_sinkConnection);
    _player->disconnect(this);
    _player->stop();
    // The player lets go of its outputs before they go; the audio output is its own member here.
    _player->setVideoSink(nullptr);
    _player->setAudioOutput(nullptr);
    _player.reset();
}

MediaEngineError QtMediaEngine::Classify(QMediaPlayer::Error error) {
    switch (error) {
        case QMediaPlayer::NoError:
            return MediaEngineError::None;
        case QMediaPlayer::ResourceError:
        case QMediaPlayer::FormatError:
            // A source that cannot be opened or read, whatever the backend blames.
            return MediaEngineError::SourceNotSupported;
        case QMediaPlayer::NetworkError:
            return MediaEngineError::Network;
        case QMediaPlayer::AccessDeniedError:
            return MediaEngineError::AccessDenied;
    }
    return MediaEngineError::Resource;
}

void QtMediaEngine::SetSource(const QUrl& source) {
    _source = source;
    _wantsToPlay = false;
    _failed = false;
    _player->setSource(source);
    WatchFirstFrame();
    if (!source.isEmpty()) {
        // Pausing prepares the pipeline at once, so that the first frame is on screen while the player
        // still decides when to play (adverts first, a start position).
        _player->pause();
    }
    Update();
}

void QtMediaEngine::WatchFirstFrame() {
    disconnect(_frameConnection);
    if (!_sink || _source.isEmpty()) {
        return;
    }
    _frameConnection =
        connect(_sink.data(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            // The first frame is shown as soon as the pipeline has it, before playback itself moves.
            if (frame.isValid()) {
                disconnect(_frameConnection);
                emit firstFrameShown();
            }
        });
}

void QtMediaEngine::Play() {
    _wantsToPlay = true;
    if (_status == Status::Ended) {
        _player->setPosition(0);
    }
    _player->play();
    Update();
}

void QtMediaEngine::Pause() {
    _wantsToPlay = false;
    _player->pause();
    Update();
}

void QtMediaEngine::Stop() {
    _wantsToPlay = false;
    _player->stop();
    Update();
}

void QtMediaEngine::Seek(Milliseconds position) {
    _player->setPosition(position.count());
}

Milliseconds QtMediaEngine::Position() const {
    return Milliseconds{_player->position()};
}

Milliseconds QtMediaEngine::Duration() const {
    return Milliseconds{_player->duration()};
}

void QtMediaEngine::SetVideoSink(QVideoSink* sink) {
    disconnect(_sinkConnection);
    _sink = sink;
    _player->setVideoSink(sink);
    if (sink) {
        // A layout may take its video output away before the engine goes.
        _sinkConnection =
            connect(sink, &QObject::destroyed, this, [this] { _player->setVideoSink(nullptr); });
    }
    WatchFirstFrame();
}

void QtMediaEngine::SetVolume(double volume) {
    _audio->setVolume(float(volume));
}

QList<Rendition> QtMediaEngine::Renditions() const {
    const QList<QMediaMetaData> tracks = _player->videoTracks();
    QList<Rendition> renditions;
    if (tracks.size() < 2) {
        // One track (or none): the backend switches the stream's variants itself.
        return renditions;
    }
    for (int i = 0; i < tracks.size(); ++i) {
        renditions.append({i, tracks[i].value(QMediaMetaData::VideoBitRate).toLongLong(),
                           tracks[i].value(QMediaMetaData::Resolution).toSize().height()});
    }
    return renditions;
}

void QtMediaEngine::SelectRendition(int index) {
    _player->setActiveVideoTrack(index);
}

void QtMediaEngine::Update() {
    Status status = _status;
    if (_failed) {
        status = Status::Failed;
    } else if (_source.isEmpty()) {
        status = Status::NoMedia;
    } else {
        const bool playing = _player->playbackState() == QMediaPlayer::PlayingState;
        switch (_player->mediaStatus()) {
            case QMediaPlayer::NoMedia:
            case QMediaPlayer::LoadingMedia:
                status = Status::Loading;
                break;
            case QMediaPlayer::LoadedMedia:
            case QMediaPlayer::BufferedMedia:
                status = playing ? Status::Playing : Status::Paused;
                break;
            case QMediaPlayer::StalledMedia:
            case QMediaPlayer::BufferingMedia:
                status = playing ? Status::Buffering : Status::Paused;
                break;
            case QMediaPlayer::EndOfMedia:
                status = Status::Ended;
                break;
            case QMediaPlayer::InvalidMedia:
                status = Status::Failed;
                break;
        }
    }
    if (status != _status) {
        _status = status;
        emit statusChanged(status);
    }
}

void QtMediaEngine::OnError(QMediaPlayer::Error error, const QString& text) {
    if (error == QMediaPlayer::NoError || _failed) {
        return;
    }
    // The backend's text may quote the address with its token: only the loggable part is kept.
    QString masked = text;
    if (!_source.isEmpty()) {
        masked.replace(_source.toString(QUrl::FullyEncoded), LoggableUrl(_source));
        masked.replace(_source.toString(), LoggableUrl(_source));
        if (_source.hasQuery()) {
            masked.replace(_source.query(QUrl::FullyEncoded), u"…"_s);
            masked.replace(_source.query(), u"…"_s);
        }
    }
    qCWarning(lcPlayer) << "engine error" << int(error) << masked;
    _failed = true;
    _wantsToPlay = false;
    Update();
    emit errorOccurred(Classify(error));
}

}  // namespace rewinda::platform::media
