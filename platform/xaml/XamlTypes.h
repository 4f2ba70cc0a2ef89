/*
 * Publishes the UI layer's scoped enumerations through one namespace meta-object, so that C++ and
 * QML share the same names and numbers. Each enumeration is followed by its own Q_ENUM_NS, which
 * makes its names known to the meta-object. A new enumeration needs that line too, or QML cannot
 * see it. Apart from the key numbers, values count up from 0 in the order written, so inserting
 * one in the middle renumbers those after it.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// Enumerations of the UI layer, visible to QML as Xaml.<Enumeration>.<Value>.
namespace rewinda::platform::xaml {
// Q_ENUM_NS needs this namespace meta-object to attach to.
Q_NAMESPACE
QML_NAMED_ELEMENT(Xaml)
// Values are reached through their enumeration in QML (Xaml.NavigationCacheMode.Enabled): names repeat.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class NavigationMode { New, Back, Forward, Refresh };
Q_ENUM_NS(NavigationMode)

enum class NavigationCacheMode { Disabled, Required, Enabled };
Q_ENUM_NS(NavigationCacheMode)

enum class FocusState { Unfocused, Pointer, Keyboard, Programmatic };
Q_ENUM_NS(FocusState)

enum class FocusNavigationDirection { Next, Previous, Up, Down, Left, Right, None };
Q_ENUM_NS(FocusNavigationDirection)

enum class Visibility { Visible, Collapsed };
Q_ENUM_NS(Visibility)

enum class ScrollBarVisibility { Disabled, Auto, Hidden, Visible };
Q_ENUM_NS(ScrollBarVisibility)

enum class AppViewBackButtonVisibility { Visible, Collapsed };
Q_ENUM_NS(AppViewBackButtonVisibility)

enum class PlacementMode { Bottom, Left, Mouse, Right, Top };
Q_ENUM_NS(PlacementMode)

enum class ScrollIntoViewAlignment { Default, Leading };
Q_ENUM_NS(ScrollIntoViewAlignment)

enum class ApplicationViewBoundsMode { UseVisible, UseCoreWindow };
Q_ENUM_NS(ApplicationViewBoundsMode)

// Window-width bands, half-open: a width on a break point belongs to the wider band.
enum class WidthBand { Below640, From640To1024, From1024To1366, From1366 };
// A width of 639 is Below640, 640 is From640To1024, and 1366 is From1366.
Q_ENUM_NS(WidthBand)

// The platform's virtual-key numbers.
enum class VirtualKey {
    None = 0,
    Back = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    // Digits and letters carry their ASCII codes: Number7 is 48 + 7 = 55, the code of '7'.
    Number0 = 48,
    Number1 = 49,
    Number2 = 50,
    Number3 = 51,
    Number4 = 52,
    Number5 = 53,
    Number6 = 54,
    Number7 = 55,
    Number8 = 56,
    Number9 = 57,
    A = 65,
    B = 66,
    C = 67,
    D = 68,
    E = 69,
    F = 70,
    G = 71,
    H = 72,
    I = 73,
    J = 74,
    K = 75,
    L = 76,
    M = 77,
    N = 78,
    O = 79,
    P = 80,
    Q = 81,
    R = 82,
    S = 83,
    T = 84,
    U = 85,
    V = 86,
    W = 87,
    X = 88,
    Y = 89,
    Z = 90,
    F1 = 112,
    F2 = 113,
    F3 = 114,
    F4 = 115,
    F5 = 116,
    F6 = 117,
    F7 = 118,
    F8 = 119,
    F9 = 120,
    F10 = 121,
    F11 = 122,
    F12 = 123,
    // The numbers jump from 123 to 166 here, so values are written out.
    GoBack = 166,
    GoForward = 167,
    GamepadA = 195,
    GamepadB = 196,
    GamepadX = 197,
    GamepadY = 198,
    // Left and right do not keep one order: the right shoulder precedes the left, yet the left
    // trigger precedes the right.
    GamepadRightShoulder = 199,
    GamepadLeftShoulder = 200,
    GamepadLeftTrigger = 201,
    GamepadRightTrigger = 202,
    GamepadDPadUp = 203,
    GamepadDPadDown = 204,
    GamepadDPadLeft = 205,
    GamepadDPadRight = 206,
    GamepadMenu = 207,
    GamepadView = 208,
    GamepadLeftThumbstickButton = 209,
    GamepadRightThumbstickButton = 210,
    GamepadLeftThumbstickUp = 211,
    GamepadLeftThumbstickDown = 212,
    GamepadLeftThumbstickRight = 213,
    GamepadLeftThumbstickLeft = 214
};
Q_ENUM_NS(VirtualKey)

}  // namespace rewinda::platform::xaml
