#pragma once

namespace rewinda::playback {

// The QML module Rewinda.Playback lives in a static library; referencing its generated type registrations
// links them, so that its types are known before any layout names them.
class PlaybackModule {
public:
    static void EnsureRegistered();
};

}  // namespace rewinda::playback
