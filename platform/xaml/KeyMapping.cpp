/*
 * Converts between Qt key codes, VirtualKey values and the gamepad keys, using two tables and a
 * few switches without any state. InputManager first turns a Qt key into an original key, which
 * ConsoleButtonForQtKey may replace with a gamepad key, and then asks MappedKey for the key that
 * controls act on. DirectionOf expects that mapped key, whereas IsGamepadKey is meant for the
 * original. For a controller button, ToQtKey goes the other way and supplies the code of the Qt
 * event sent to the items.
 */
#include "platform/xaml/KeyMapping.h"

#include <Qt>
#include <array>
#include <utility>

namespace rewinda::platform::xaml {

namespace {

// Read in both directions, and the first match wins. Return and Enter both give VirtualKey::Enter,
// but the way back gives Qt::Key_Return because it is listed first, so the order of those two
// entries matters.
constexpr std::array kNamedKeys{
    std::pair{Qt::Key_Backspace, VirtualKey::Back},
    std::pair{Qt::Key_Tab, VirtualKey::Tab},
    std::pair{Qt::Key_Return, VirtualKey::Enter},
    std::pair{Qt::Key_Enter, VirtualKey::Enter},
    std::pair{Qt::Key_Shift, VirtualKey::Shift},
    std::pair{Qt::Key_Control, VirtualKey::Control},
    std::pair{Qt::Key_Alt, VirtualKey::Menu},
    std::pair{Qt::Key_Escape, VirtualKey::Escape},
    std::pair{Qt::Key_Space, VirtualKey::Space},
    std::pair{Qt::Key_PageUp, VirtualKey::PageUp},
    std::pair{Qt::Key_PageDown, VirtualKey::PageDown},
    std::pair{Qt::Key_End, VirtualKey::End},
    std::pair{Qt::Key_Home, VirtualKey::Home},
    std::pair{Qt::Key_Left, VirtualKey::Left},
    std::pair{Qt::Key_Up, VirtualKey::Up},
    std::pair{Qt::Key_Right, VirtualKey::Right},
    std::pair{Qt::Key_Down, VirtualKey::Down},
    std::pair{Qt::Key_Delete, VirtualKey::Delete},
    std::pair{Qt::Key_Back, VirtualKey::GoBack},
    std::pair{Qt::Key_Forward, VirtualKey::GoForward},
};

// Return, Escape and the arrows stand for buttons that MappedKey turns back into Enter, Escape and
// arrows, so controls still react to them as usual. The others, such as F3 for GamepadX, have no
// mapped key and keep the gamepad key as both key and original.
constexpr std::array kConsoleButtons{
    std::pair{Qt::Key_Return, VirtualKey::GamepadA},
    std::pair{Qt::Key_Enter, VirtualKey::GamepadA},
    std::pair{Qt::Key_Escape, VirtualKey::GamepadB},
    std::pair{Qt::Key_F3, VirtualKey::GamepadX},
    std::pair{Qt::Key_F4, VirtualKey::GamepadY},
    std::pair{Qt::Key_Up, VirtualKey::GamepadDPadUp},
    std::pair{Qt::Key_Down, VirtualKey::GamepadDPadDown},
    std::pair{Qt::Key_Left, VirtualKey::GamepadDPadLeft},
    std::pair{Qt::Key_Right, VirtualKey::GamepadDPadRight},
    std::pair{Qt::Key_PageUp, VirtualKey::GamepadLeftTrigger},
    std::pair{Qt::Key_PageDown, VirtualKey::GamepadRightTrigger},
    std::pair{Qt::Key_Home, VirtualKey::GamepadLeftShoulder},
    std::pair{Qt::Key_End, VirtualKey::GamepadRightShoulder},
    std::pair{Qt::Key_F1, VirtualKey::GamepadMenu},
    std::pair{Qt::Key_F2, VirtualKey::GamepadView},
};

}  // namespace

VirtualKey KeyMapping::FromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return VirtualKey(int(VirtualKey::Number0) + (qtKey - Qt::Key_0));
    }
    // Relies on both enums numbering the letters consecutively: Qt::Key_C is two past Qt::Key_A
    // and so gives the value two past VirtualKey::A. The digits and function keys work the same
    // way, and F13 or above falls through to None.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return VirtualKey(int(VirtualKey::A) + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return VirtualKey(int(VirtualKey::F1) + (qtKey - Qt::Key_F1));
    }
    for (const auto& [qt, key] : kNamedKeys) {
        if (qt == qtKey) {
            return key;
        }
    }
    return VirtualKey::None;
}

int KeyMapping::ToQtKey(VirtualKey key) {
    const int value = int(key);
    if (value >= int(VirtualKey::Number0) && value <= int(VirtualKey::Number9)) {
        return Qt::Key_0 + (value - int(VirtualKey::Number0));
    }
    if (value >= int(VirtualKey::A) && value <= int(VirtualKey::Z)) {
        return Qt::Key_A + (value - int(VirtualKey::A));
    }
    if (value >= int(VirtualKey::F1) && value <= int(VirtualKey::F12)) {
        return Qt::Key_F1 + (value - int(VirtualKey::F1));
    }
    for (const auto& [qt, named] : kNamedKeys) {
        if (named == key) {
            return qt;
        }
    }
    // Zero means there is no Qt counterpart; InputManager::InjectGamepadButton then sends no Qt
    // event.
    return 0;
}

std::optional<FocusNavigationDirection> KeyMapping::DirectionOf(VirtualKey key) {
    switch (key) {
        case VirtualKey::Left:
            return FocusNavigationDirection::Left;
        case VirtualKey::Right:
            return FocusNavigationDirection::Right;
        case VirtualKey::Up:
            return FocusNavigationDirection::Up;
        case VirtualKey::Down:
            return FocusNavigationDirection::Down;
        default:
            return std::nullopt;
    }
}

// Keys without a mapping come back unchanged, which is how InjectGamepadButton recognises them.
// Applying it to an already mapped key changes nothing.
VirtualKey KeyMapping::MappedKey(VirtualKey original) {
    switch (original) {
        case VirtualKey::GamepadA:
            return VirtualKey::Enter;
        case VirtualKey::GamepadB:
            return VirtualKey::Escape;
        case VirtualKey::GamepadDPadUp:
        case VirtualKey::GamepadLeftThumbstickUp:
            return VirtualKey::Up;
        case VirtualKey::GamepadDPadDown:
        case VirtualKey::GamepadLeftThumbstickDown:
            return VirtualKey::Down;
        case VirtualKey::GamepadDPadLeft:
        case VirtualKey::GamepadLeftThumbstickLeft:
            return VirtualKey::Left;
        case VirtualKey::GamepadDPadRight:
        case VirtualKey::GamepadLeftThumbstickRight:
            return VirtualKey::Right;
        default:
            return original;
    }
}

bool KeyMapping::IsGamepadKey(VirtualKey key) {
    // A range check that depends on the order of the VirtualKey enum: a gamepad key declared
    // outside these two ends would be treated as a keyboard key, and as a direction it would lose
    // the geometric focus move in InputManager::HandleLeftOver.
    return int(key) >= int(VirtualKey::GamepadA) && int(key) <= int(VirtualKey::GamepadLeftThumbstickLeft);
}

std::optional<VirtualKey> KeyMapping::ConsoleButtonForQtKey(int qtKey) {
    for (const auto& [qt, button] : kConsoleButtons) {
        if (qt == qtKey) {
            return button;
        }
    }
    // An empty result tells InputManager to keep the key from FromQtKey, as happens for letters
    // and Space.
    return std::nullopt;
}

}  // namespace rewinda::platform::xaml
