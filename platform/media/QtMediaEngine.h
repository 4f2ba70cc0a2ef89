#pragma once

#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include <memory>

#include "platform/media/IMediaEngine.h"

class QAudioOutput;
class QVideoSink;

namespace rewinda::platform::media {

// The engine over Qt Multimedia: whichever backend the machine has (GStreamer here) plays HLS, MP4 and
// the rest, showing video into the sink of a QML VideoOutput. Its error texts may quote the stream
// address, so they are logged masked and reported only as fixed kinds.
class QtMediaEngine final : public IMediaEngine {
    Q_OBJECT
public:
    explicit QtMediaEngine(QObject* parent = nullptr);
    ~QtMediaEngine() override;

    void SetSource(const QUrl& source) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Seek(Milliseconds position) override;
    Milliseconds Position() const override;
    Milliseconds Duration() const override;
    Status CurrentStatus() const override { return _status; }
    void SetVideoSink(QVideoSink* sink) override;
    QList<Rendition> Renditions() const override;
    void SelectRendition(int index) override;
    void SetVolume(double volume) override;

    // The Qt error kinds as the player's fixed kinds.
    static MediaEngineError Classify(QMediaPlayer::Error error);

private:
    void Update();
    void OnError(QMediaPlayer::Error error, const QString& text);
    void WatchFirstFrame();

    std::unique_ptr<QMediaPlayer> _player;
    std::unique_ptr<QAudioOutput> _audio;
    QPointer<QVideoSink> _sink;
    QMetaObject::Connection _frameConnection;
    QMetaObject::Connection _sinkConnection;
    QUrl _source;
    Status _status = Status::NoMedia;
    bool _wantsToPlay = false;
    bool _failed = false;
};

}  // namespace rewinda::platform::media
