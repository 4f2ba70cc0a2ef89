/*
 * Holds the player in a QPointer, which turns null when the player is destroyed, and announces
 * only real changes, after storing them.
 */
#include "platform/media/IPlugin.h"

#include "platform/media/MediaPlayer.h"

namespace rewinda::platform::media {

MediaPlayer* PluginBase::Player() const {
    return _player.data();
}

void PluginBase::SetMediaPlayer(MediaPlayer* player) {
    MediaPlayer* previous = _player.data();
    if (previous == player) {
        return;
    }
    _player = player;
    OnMediaPlayerChanged(previous);
}

}  // namespace rewinda::platform::media
