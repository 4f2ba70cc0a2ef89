/*
 * Declares the two D-Bus adaptors through which a desktop's media controls see and drive the
 * player. Qt exposes their properties, slots and signals under the interface named in each
 * Q_CLASSINFO, so the member names are part of the protocol. What varies is fetched from
 * SystemMediaTransportControls, while fixed answers are given inline.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace rewinda::platform::media {

class SystemMediaTransportControls;

// org.mpris.MediaPlayer2: who the player is.
class MprisRoot final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

public:
    explicit MprisRoot(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    // The fixed refusals here match the empty Raise and Quit slots below.
    bool CanQuit() const { return false; }
    bool CanRaise() const { return false; }
    bool HasTrackList() const { return false; }
    QString Identity() const;
    // Empty lists tell clients that no address can be handed over, in line with the empty OpenUri.
    QStringList SupportedUriSchemes() const { return {}; }
    QStringList SupportedMimeTypes() const { return {}; }

public slots:
    void Raise() {}
    void Quit() {}
};

// org.mpris.MediaPlayer2.Player: the transport controls.
class MprisPlayer final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ No)
    Q_PROPERTY(bool CanGoPrevious READ No)
    Q_PROPERTY(bool CanPlay READ Yes)
    Q_PROPERTY(bool CanPause READ Yes)
    Q_PROPERTY(bool CanSeek READ Yes)
    Q_PROPERTY(bool CanControl READ Yes)

public:
    // The parent is the object registered on the bus and owns the adaptor; the controls are only
    // referenced and must outlive it.
    MprisPlayer(QObject* parent, SystemMediaTransportControls& controls)
        : QDBusAbstractAdaptor(parent), _controls(controls) {}
    QString PlaybackStatus() const;
    // Also read as the minimum and maximum rate, so clients see a speed fixed at 1.0.
    double Rate() const { return 1.0; }
    QVariantMap Metadata() const;
    qlonglong Position() const;
    // Shared getters for the capability flags: No covers next and previous, whose slots are empty.
    bool No() const { return false; }
    bool Yes() const { return true; }

public slots:
    void Next() {}
    void Previous() {}
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    void OpenUri(const QString&) {}

signals:
    // Clients work out the position themselves between reads, so a jump has to be announced.
    void Seeked(qlonglong position);

private:
    SystemMediaTransportControls& _controls;
};

}  // namespace rewinda::platform::media
