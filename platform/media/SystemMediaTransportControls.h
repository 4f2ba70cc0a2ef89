#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace rewinda::platform::media {

class MediaPlayer;

// The system's media transport controls: while enabled and given a player, the application is an MPRIS
// player on the session bus (play, pause, stop, seek, position and the programme's title), so desktop
// media keys and panels reach it. Without a session bus it does nothing.
class SystemMediaTransportControls final : public QObject {
    Q_OBJECT
public:
    static constexpr QStringView kServiceName = u"org.mpris.MediaPlayer2.rewinda";

    // The controls of the application's one view.
    static SystemMediaTransportControls& GetForCurrentView();

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value);
    MediaPlayer* Player() const;
    void SetPlayer(MediaPlayer* player);
    void SetMetadata(const QString& title, const QString& subtitle);

    bool IsRegistered() const { return _registered; }

    // What the bus interfaces read and call.
    QString PlaybackStatus() const;
    QVariantMap Metadata() const;
    qint64 PositionMicroseconds() const;
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Seek(qint64 offsetMicroseconds);
    void SetPosition(qint64 positionMicroseconds);

private:
    SystemMediaTransportControls();
    ~SystemMediaTransportControls() override;
    void UpdateRegistration();
    void NotifyChanged(const QVariantMap& changed);

    bool _isEnabled = true;
    bool _registered = false;
    QPointer<MediaPlayer> _player;
    QString _title;
    QString _subtitle;
    QObject* _busObject = nullptr;
    QList<QMetaObject::Connection> _connections;
};

}  // namespace rewinda::platform::media
