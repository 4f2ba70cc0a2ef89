/*
 * Passes MPRIS requests from D-Bus on to SystemMediaTransportControls, which supplies status,
 * metadata and position and carries out the commands. The adaptors keep no playback state of their
 * own.
 */
#include "platform/media/MprisAdaptors.h"

#include <QCoreApplication>

#include "platform/media/SystemMediaTransportControls.h"

namespace rewinda::platform::media {

QString MprisRoot::Identity() const {
    return QCoreApplication::applicationName();
}

QString MprisPlayer::PlaybackStatus() const {
    return _controls.PlaybackStatus();
}
QVariantMap MprisPlayer::Metadata() const {
    return _controls.Metadata();
}
qlonglong MprisPlayer::Position() const {
    return _controls.PositionMicroseconds();
}
void MprisPlayer::Play() {
    _controls.Play();
}
void MprisPlayer::Pause() {
    _controls.Pause();
}
void MprisPlayer::PlayPause() {
    _controls.PlayPause();
}
void MprisPlayer::Stop() {
    _controls.Stop();
}
// The offset is relative and may be negative, whereas SetPosition takes an absolute position; both
// are in microseconds.
void MprisPlayer::Seek(qlonglong offset) {
    _controls.Seek(offset);
}
void MprisPlayer::SetPosition(const QDBusObjectPath&, qlonglong position) {
    _controls.SetPosition(position);
}

}  // namespace rewinda::platform::media
