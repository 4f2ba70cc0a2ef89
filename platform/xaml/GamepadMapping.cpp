/*
 * Translates SDL button and axis numbers into VirtualKey values through a fixed table and
 * switches, and holds no state. An input that is not listed comes back as an empty optional or as
 * two empty ends, so a caller must check before using it. Repeats works on the translated key
 * rather than on SDL numbers; GamepadRepeater::Press asks it whether to start a repeat.
 */
#include "platform/xaml/GamepadMapping.h"

#include <SDL2/SDL_gamecontroller.h>

#include <array>
#include <utility>

namespace rewinda::platform::xaml {

namespace {

// std::array deduces one element type from all its entries, so each must pair an SDL button with a
// VirtualKey, in that order.
constexpr std::array kButtons{
    std::pair{SDL_CONTROLLER_BUTTON_A, VirtualKey::GamepadA},
    std::pair{SDL_CONTROLLER_BUTTON_B, VirtualKey::GamepadB},
    std::pair{SDL_CONTROLLER_BUTTON_X, VirtualKey::GamepadX},
    std::pair{SDL_CONTROLLER_BUTTON_Y, VirtualKey::GamepadY},
    std::pair{SDL_CONTROLLER_BUTTON_BACK, VirtualKey::GamepadView},
    std::pair{SDL_CONTROLLER_BUTTON_START, VirtualKey::GamepadMenu},
    std::pair{SDL_CONTROLLER_BUTTON_LEFTSTICK, VirtualKey::GamepadLeftThumbstickButton},
    std::pair{SDL_CONTROLLER_BUTTON_RIGHTSTICK, VirtualKey::GamepadRightThumbstickButton},
    std::pair{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, VirtualKey::GamepadLeftShoulder},
    std::pair{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, VirtualKey::GamepadRightShoulder},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_UP, VirtualKey::GamepadDPadUp},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, VirtualKey::GamepadDPadDown},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, VirtualKey::GamepadDPadLeft},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VirtualKey::GamepadDPadRight},
};

}  // namespace

std::optional<VirtualKey> GamepadMapping::ButtonKey(int sdlButton) {
    for (const auto& [button, key] : kButtons) {
        if (button == sdlButton) {
            return key;
        }
    }
    return std::nullopt;
}

// The d-pad and the left stick keep separate keys here and only become the same arrows later, in
// KeyMapping::MappedKey.
bool GamepadMapping::Repeats(VirtualKey key) {
    switch (key) {
        case VirtualKey::GamepadDPadUp:
        case VirtualKey::GamepadDPadDown:
        case VirtualKey::GamepadDPadLeft:
        case VirtualKey::GamepadDPadRight:
        case VirtualKey::GamepadLeftThumbstickUp:
        case VirtualKey::GamepadLeftThumbstickDown:
        case VirtualKey::GamepadLeftThumbstickLeft:
        case VirtualKey::GamepadLeftThumbstickRight:
            return true;
        default:
            return false;
    }
}

// An end without a key stays empty: the left stick has a key at both ends of each axis, a trigger
// only at its positive end, and an unlisted axis at neither.
GamepadMapping::AxisKeys GamepadMapping::AxisKeysOf(int sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return {VirtualKey::GamepadLeftThumbstickLeft, VirtualKey::GamepadLeftThumbstickRight};
        case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
            return {VirtualKey::GamepadLeftThumbstickUp, VirtualKey::GamepadLeftThumbstickDown};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return {std::nullopt, VirtualKey::GamepadLeftTrigger};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return {std::nullopt, VirtualKey::GamepadRightTrigger};
        default:
            return {};
    }
}

}  // namespace rewinda::platform::xaml
