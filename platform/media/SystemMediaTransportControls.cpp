/*
 * Links one MediaPlayer to the session bus. The bus object and name are held only while the
 * controls are enabled and a player is set; UpdateRegistration compares that wish with _registered
 * and runs after a change of either. Player signals travel out as D-Bus signals, while calls from
 * the bus are passed on to the player. The bus counts in microseconds and the player in
 * milliseconds, so times are converted here.
 */
#include "platform/media/SystemMediaTransportControls.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include "platform/media/MediaLog.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MprisAdaptors.h"

namespace rewinda::platform::media {

using namespace Qt::StringLiterals;

namespace {

const QString kObjectPath = u"/org/mpris/MediaPlayer2"_s;

}  // namespace

SystemMediaTransportControls& SystemMediaTransportControls::GetForCurrentView() {
    static SystemMediaTransportControls controls;
    return controls;
}

SystemMediaTransportControls::SystemMediaTransportControls() = default;

SystemMediaTransportControls::~SystemMediaTransportControls() {
    // Clearing the flag first makes UpdateRegistration take the teardown path, which gives up the
    // name and deletes the bus object.
    _isEnabled = false;
    UpdateRegistration();
}

MediaPlayer* SystemMediaTransportControls::Player() const {
    return _player.data();
}

void SystemMediaTransportControls::SetIsEnabled(bool value) {
    if (value == _isEnabled) {
        return;
    }
    _isEnabled = value;
    UpdateRegistration();
}

void SystemMediaTransportControls::SetPlayer(MediaPlayer* player) {
    // The old connections are cut first, or a replaced player would still send its state changes
    // and seeks to the bus.
    for (const auto& connection : _connections) {
        disconnect(connection);
    }
    _connections.clear();
    _player = player;
    if (player) {
        _connections.append(connect(player, &MediaPlayer::currentStateChanged, this, [this] {
            NotifyChanged({{u"PlaybackStatus"_s, PlaybackStatus()}});
        }));
        _connections.append(connect(player, &MediaPlayer::seeked, this, [this](qint64 ms) {
            if (_registered) {
                QDBusMessage signal =
                    QDBusMessage::createSignal(kObjectPath, u"org.mpris.MediaPlayer2.Player"_s, u"Seeked"_s);
                // Seeked carries a signed 64-bit time in microseconds: 1500 ms goes out as
                // 1500000.
                signal << qlonglong(ms * 1000);
                QDBusConnection::sessionBus().send(signal);
            }
        }));
        // A dying player removes itself, which also withdraws the bus registration; the QPointer
        // going null would not trigger that.
        _connections.append(connect(player, &QObject::destroyed, this, [this] { SetPlayer(nullptr); }));
    }
    UpdateRegistration();
}

void SystemMediaTransportControls::SetMetadata(const QString& title, const QString& subtitle) {
    _title = title;
    _subtitle = subtitle;
    NotifyChanged({{u"Metadata"_s, Metadata()}});
}

void SystemMediaTransportControls::UpdateRegistration() {
    const bool wanted = _isEnabled && _player;
    if (wanted == _registered) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!wanted) {
        bus.unregisterService(kServiceName.toString());
        bus.unregisterObject(kObjectPath);
        delete _busObject;
        _busObject = nullptr;
        _registered = false;
        return;
    }
    // Without a bus _registered stays false, so the next SetPlayer or change of the enabled flag
    // tries again.
    if (!bus.isConnected()) {
        return;
    }
    // The adaptors are attached before the object is registered, since ExportAdaptors exports
    // those found on it. The name is claimed last, so a client that sees it finds the object in
    // place.
    _busObject = new QObject(this);
    new MprisRoot(_busObject);
    new MprisPlayer(_busObject, *this);
    if (!bus.registerObject(kObjectPath, _busObject, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(kServiceName.toString())) {
        qCInfo(lcPlayer) << "media transport controls not available on the session bus";
        bus.unregisterObject(kObjectPath);
        delete _busObject;
        _busObject = nullptr;
        return;
    }
    _registered = true;
}

void SystemMediaTransportControls::NotifyChanged(const QVariantMap& changed) {
    if (!_registered) {
        return;
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    // The empty list is for invalidated names: the new values travel in `changed`, so clients need
    // not read them again.
    signal << u"org.mpris.MediaPlayer2.Player"_s << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

QString SystemMediaTransportControls::PlaybackStatus() const {
    if (!_player) {
        return u"Stopped"_s;
    }
    switch (_player->CurrentState()) {
        // MPRIS knows just three states, so Buffering is folded into Playing and Opening into
        // Paused.
        case MediaElementState::Playing:
        case MediaElementState::Buffering:
            return u"Playing"_s;
        case MediaElementState::Paused:
        case MediaElementState::Opening:
            return u"Paused"_s;
        case MediaElementState::Closed:
        case MediaElementState::Stopped:
            break;
    }
    return u"Stopped"_s;
}

QVariantMap SystemMediaTransportControls::Metadata() const {
    QVariantMap metadata{
        {u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(u"/org/rewinda/programme"_s))}};
    if (!_title.isEmpty()) {
        metadata.insert(u"xesam:title"_s, _title);
    }
    if (!_subtitle.isEmpty()) {
        metadata.insert(u"xesam:album"_s, _subtitle);
    }
    // A length of zero is left out rather than sent; 90000 ms goes out as 90000000.
    if (_player && _player->Duration() > Milliseconds{0}) {
        metadata.insert(u"mpris:length"_s, qlonglong(_player->Duration().count() * 1000));
    }
    return metadata;
}

qint64 SystemMediaTransportControls::PositionMicroseconds() const {
    return _player ? _player->Position().count() * 1000 : 0;
}

void SystemMediaTransportControls::Play() {
    if (_player) {
        _player->PlayResume();
    }
}

void SystemMediaTransportControls::Pause() {
    if (_player && _player->CanPause()) {
        _player->Pause();
    }
}

void SystemMediaTransportControls::PlayPause() {
    // When pausing is not possible the toggle becomes a play request; without a player it does
    // nothing.
    if (_player && _player->CanPause()) {
        _player->Pause();
    } else {
        Play();
    }
}

void SystemMediaTransportControls::Stop() {
    if (_player) {
        _player->Stop();
    }
}

void SystemMediaTransportControls::Seek(qint64 offsetMicroseconds) {
    // The offset is relative and may be negative. The division drops the part below a millisecond,
    // so -1500999 moves back 1500 ms. Seeks during adverts are ignored.
    if (_player && !_player->IsAdvertising()) {
        _player->SetPosition(_player->Position() + Milliseconds{offsetMicroseconds / 1000});
    }
}

void SystemMediaTransportControls::SetPosition(qint64 positionMicroseconds) {
    if (_player && !_player->IsAdvertising()) {
        _player->SetPosition(Milliseconds{positionMicroseconds / 1000});
    }
}

}  // namespace rewinda::platform::media
