/*
 * Chooses a rendition whenever the engine's list or the bit rate limit changes, and tells the
 * engine only when the result differs from the last choice. The signal connection and that last
 * choice belong to one player and are dropped together when it changes or the plug-in unloads.
 */
#include "platform/media/AdaptivePlugin.h"

#include "platform/media/MediaLog.h"
#include "platform/media/MediaPlayer.h"

namespace rewinda::platform::media {

// With rates of 1, 3 and 6 Mbit/s, a limit of 4 gives 3, a limit below 1 gives 1, and zero or less
// gives 6. Among equal rates the first in the list wins.
std::optional<Rendition> AdaptivePlugin::Choose(const QList<Rendition>& renditions, qint64 maxBitsPerSecond) {
    std::optional<Rendition> best;
    std::optional<Rendition> lowest;
    for (const Rendition& rendition : renditions) {
        if (!lowest || rendition.bitsPerSecond < lowest->bitsPerSecond) {
            lowest = rendition;
        }
        const bool fits = maxBitsPerSecond <= 0 || rendition.bitsPerSecond <= maxBitsPerSecond;
        if (fits && (!best || rendition.bitsPerSecond > best->bitsPerSecond)) {
            best = rendition;
        }
    }
    return best ? best : lowest;
}

void AdaptivePlugin::SetMaxBitsPerSecond(qint64 value) {
    if (value == _maxBitsPerSecond) {
        return;
    }
    _maxBitsPerSecond = value;
    ChooseNow();
}

void AdaptivePlugin::Unload() {
    disconnect(_connection);
    _chosen.reset();
}

void AdaptivePlugin::OnMediaPlayerChanged(MediaPlayer*) {
    disconnect(_connection);
    _chosen.reset();
    if (MediaPlayer* player = Player()) {
        _connection =
            connect(&player->Engine(), &IMediaEngine::renditionsChanged, this, &AdaptivePlugin::ChooseNow);
    }
}

void AdaptivePlugin::ChooseNow() {
    MediaPlayer* player = Player();
    if (!player) {
        return;
    }
    const auto choice = Choose(player->Engine().Renditions(), _maxBitsPerSecond);
    if (!choice || choice == _chosen) {
        return;
    }
    // Stored before the engine is told, so a renditionsChanged raised from within SelectRendition
    // finds the same choice and stops there.
    _chosen = choice;
    player->Engine().SelectRendition(choice->index);
    qCInfo(lcPlayer) << "rendition" << choice->index << choice->bitsPerSecond << "bit/s" << choice->height
                     << "lines";
    emit renditionChosen(*choice);
}

}  // namespace rewinda::platform::media
