#pragma once

#include <QObject>
#include <QPointer>

#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/XamlTypes.h"

class QKeyEvent;
class QMouseEvent;
class QQuickItem;
class QQuickWindow;

namespace rewinda::platform::xaml {

// Turns a window's Qt input into the platform's events. For a key press, in order, until one marks it
// handled: acceleratorKeyActivated, the window-level keyDown (both see the original key), the routed
// keyDown from the focused element up, the Qt Quick items themselves; left over, an arrow key follows the
// focused element's XYFocus target (a d-pad key also moves focus geometrically when there is none), Enter
// (also Return and the controller's A) presses the focused button, and
// Escape (also the controller's B), Backspace outside text entry, Alt+Left and the GoBack key raise the
// system back request. A pointer press goes to pointerPressed; left unhandled, the mouse's back button
// raises the back request. On the console family the keyboard stands in for the controller
// (KeyMapping::ConsoleButtonForQtKey).
class InputManager : public QObject {
    Q_OBJECT

public:
    static InputManager* For(QQuickWindow* window);

    void SetConsoleKeyboard(bool enabled) { _consoleKeyboard = enabled; }
    bool ConsoleKeyboard() const { return _consoleKeyboard; }

    // A controller button from a real controller source (or a test); `repeat` marks an auto-repeated press.
    void InjectGamepadButton(VirtualKey button, bool pressed, bool repeat = false);

    // Whether `key` (Shift, Control or Menu) was down at the last input.
    bool IsKeyDown(VirtualKey key) const;

signals:
    void acceleratorKeyActivated(rewinda::platform::xaml::AcceleratorKeyEventArgs* e);
    void keyDown(rewinda::platform::xaml::KeyRoutedEventArgs* e);
    void keyUp(rewinda::platform::xaml::KeyRoutedEventArgs* e);
    void pointerPressed(rewinda::platform::xaml::PointerEventArgs* e);
    void pointerReleased(rewinda::platform::xaml::PointerEventArgs* e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InputManager(QQuickWindow* window);
    // Runs the pipeline; `qtEvent` is delivered to the items when nobody handled the key before them.
    bool Dispatch(bool pressed, VirtualKey key, VirtualKey original, bool repeat, QKeyEvent* qtEvent);
    bool DeliverToItems(QKeyEvent* event);
    bool HandleLeftOver(VirtualKey key, VirtualKey original, bool repeat);
    bool ActivateFocusedButton(QQuickItem* focused);
    bool OnMouse(QMouseEvent* event, bool pressed);

    QQuickWindow* _window;
    bool _consoleKeyboard;
    bool _delivering = false;
    Qt::KeyboardModifiers _modifiers;
};

}  // namespace rewinda::platform::xaml
