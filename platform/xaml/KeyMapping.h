#pragma once

#include <optional>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// Translations between Qt keys and the platform's virtual keys, and the controller's key mapping.
class KeyMapping {
public:
    // The virtual key of a Qt key (Qt::Key); None for keys the platform has no number for here.
    static VirtualKey FromQtKey(int qtKey);
    // The Qt key that delivers `key` to Qt Quick items; 0 when there is none.
    static int ToQtKey(VirtualKey key);

    // The key a controller button arrives as (A -> Enter, B -> Escape, d-pad and left stick -> arrows); other
    // buttons and non-gamepad keys map to themselves.
    static VirtualKey MappedKey(VirtualKey original);
    static bool IsGamepadKey(VirtualKey key);

    // On the console family a keyboard stands in for the controller: the controller button a Qt key
    // presses there, if any (Enter A, Escape B, F3 X, F4 Y, arrows d-pad, Page Up/Down left/right trigger,
    // Home/End left/right shoulder, F1 Menu, F2 View).
    static std::optional<VirtualKey> ConsoleButtonForQtKey(int qtKey);

    // The focus direction of an arrow key; none for any other key.
    static std::optional<FocusNavigationDirection> DirectionOf(VirtualKey key);
};

}  // namespace rewinda::platform::xaml
