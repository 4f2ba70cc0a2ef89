#pragma once

namespace rewinda::shell {

// The guidance gate's answer.
struct GuidanceResult {
    // The request may go on to the player.
    bool CanPlay = false;
    // No dialog was shown, so the player must show the guidance itself.
    bool IsPlayerGuidanceRequired = false;
    // The viewer chose to play from the start in the dialog.
    bool PlayFromStart = false;
};

}  // namespace rewinda::shell
