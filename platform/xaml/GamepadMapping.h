#pragma once

#include <optional>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// The controller's inputs as the platform's gamepad keys. Buttons map one to one; the d-pad and the
// left stick are the directions that auto-repeat; the analogue triggers and stick directions count
// as pressed past a threshold and released below a lower one, so a resting stick never chatters.
class GamepadMapping {
public:
    // SDL_GameControllerButton values; nothing for buttons the application does not use (Guide,
    // paddles, touchpad, misc).
    static std::optional<VirtualKey> ButtonKey(int sdlButton);

    // Whether a held key repeats (d-pad and left-stick directions).
    static bool Repeats(VirtualKey key);

    // Axis values run from -32768 to 32767.
    static constexpr int kPressThreshold = 16000;
    static constexpr int kReleaseThreshold = 8000;

    // The keys one analogue axis drives: its negative and positive ends (the same key for a trigger,
    // which only goes positive). Nothing for axes the application does not use (the right stick).
    struct AxisKeys {
        std::optional<VirtualKey> negative;
        std::optional<VirtualKey> positive;
    };
    static AxisKeys AxisKeysOf(int sdlAxis);

    // Whether an end of an axis is held after a move to `value`, given whether it was held before.
    static bool IsHeld(int value, bool wasHeld) {
        return wasHeld ? value >= kReleaseThreshold : value >= kPressThreshold;
    }
};

}  // namespace rewinda::platform::xaml
