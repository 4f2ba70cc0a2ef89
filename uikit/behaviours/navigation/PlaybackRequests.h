#pragma once

#include <QVariant>

#include <memory>
#include <optional>

namespace rewinda::data {
class EpisodeModel;
}

namespace rewinda::uikit {

// How the kit's behaviours start playback and open pages: through the navigate command on the current
// frame, with the empty text as the source of the request. Failures are logged, never thrown at a click.
class PlaybackRequests {
public:
    // Plays the episode held by `value` (a shared episode, or an episode object, which is copied so that the
    // request owns what it plays). Nothing happens for anything that is not an episode.
    static void Play(const QVariant& value, std::optional<bool> playFromStart = std::nullopt);
    // Navigates the current frame to the page of `target` (a brand, for example).
    static void Open(const QVariant& target);

    // The episode as a shared record, or null.
    static std::shared_ptr<data::EpisodeModel> EpisodeOf(const QVariant& value);
};

}  // namespace rewinda::uikit
