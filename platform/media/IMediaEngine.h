#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include "platform/media/MediaTypes.h"

class QVideoSink;

namespace rewinda::platform::media {

// One rendition (bit rate) of an adaptive stream, as far as the engine can tell them apart.
struct Rendition {
    int index = -1;
    qint64 bitsPerSecond = 0;
    int height = 0;

    bool operator==(const Rendition&) const = default;
};

// What the player needs of a media pipeline. The player's policy (states, start position, ads, markers)
// lives above this; an engine only opens, plays, pauses, seeks and reports.
class IMediaEngine : public QObject {
    Q_OBJECT
public:
    enum class Status { NoMedia, Loading, Buffering, Playing, Paused, Ended, Failed };
    Q_ENUM(Status)

    using QObject::QObject;
    ~IMediaEngine() override = default;

    // An empty address unloads the current media.
    virtual void SetSource(const QUrl& source) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Seek(Milliseconds position) = 0;
    virtual Milliseconds Position() const = 0;
    // Zero until the media is open.
    virtual Milliseconds Duration() const = 0;
    virtual Status CurrentStatus() const = 0;
    virtual void SetVideoSink(QVideoSink* sink) = 0;
    // Empty when the engine chooses renditions itself.
    virtual QList<Rendition> Renditions() const { return {}; }
    virtual void SelectRendition(int /*index*/) {}
    virtual void SetVolume(double /*volume*/) {}

signals:
    void statusChanged(rewinda::platform::media::IMediaEngine::Status status);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void errorOccurred(rewinda::platform::media::MediaEngineError error);
    void renditionsChanged();
    // The first video frame of the current source was handed to the video sink.
    void firstFrameShown();
};

}  // namespace rewinda::platform::media

Q_DECLARE_METATYPE(rewinda::platform::media::Rendition)
