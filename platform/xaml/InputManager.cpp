/*
 * Filters the window's key and mouse events and runs each key through a chain of handlers that
 * stops at the first one to take it. Keyboard events enter through eventFilter and controller
 * buttons through InjectGamepadButton; both meet in Dispatch, which carries the original key
 * beside its mapped one. Presses that nobody takes end in HandleLeftOver, which moves focus,
 * clicks a button or asks to go back. The modifiers stored from the last key or mouse event are
 * shared by all these steps, and _delivering marks the events this class sends itself.
 */
#include "platform/xaml/InputManager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

#include "platform/system/DeviceInformation.h"
#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/KeyMapping.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/XYFocus.h"

namespace rewinda::platform::xaml {

namespace {

// Matches by class name because these Qt Quick classes have no public header; inherits() also
// accepts derived types, such as the text fields of Qt Quick Controls.
bool IsTextEntry(const QQuickItem* item) {
    return item != nullptr && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

}  // namespace

InputManager::InputManager(QQuickWindow* window)
    : QObject(window),
      _window(window),
      _consoleKeyboard(system::DeviceInformation::FamilyIdentifier() == u"Windows.Xbox") {
    // An event filter runs before the window's own handling, so the platform's handlers can take a
    // key before any item sees it.
    window->installEventFilter(this);
    FocusManager::For(window);
}

InputManager* InputManager::For(QQuickWindow* window) {
    if (window == nullptr) {
        return nullptr;
    }
    if (auto* existing = AttachedProperties::Find<InputManager>(window)) {
        return existing;
    }
    return new InputManager(window);
}

bool InputManager::IsKeyDown(VirtualKey key) const {
    switch (key) {
        case VirtualKey::Shift:
            return _modifiers.testFlag(Qt::ShiftModifier);
        case VirtualKey::Control:
            return _modifiers.testFlag(Qt::ControlModifier);
        case VirtualKey::Menu:
            return _modifiers.testFlag(Qt::AltModifier);
        default:
            return false;
    }
}

bool InputManager::eventFilter(QObject* watched, QEvent* event) {
    // DeliverToItems sends the key to this same window, which brings it back through this filter.
    // Letting it pass while _delivering is set is what gets it to the items; without the check,
    // Dispatch would call itself endlessly.
    if (watched != _window || _delivering) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            _modifiers = key->modifiers();
            FocusManager::For(_window)->NoteInput(FocusState::Keyboard);
            VirtualKey original = KeyMapping::FromQtKey(key->key());
            // Only the original key is replaced, and keys without a console button keep their own.
            // An arrow key becomes a d-pad key here and maps back to the same arrow, but now
            // counts as gamepad input when focus moves.
            if (_consoleKeyboard) {
                if (auto button = KeyMapping::ConsoleButtonForQtKey(key->key())) {
                    original = *button;
                }
            }
            return Dispatch(event->type() == QEvent::KeyPress, KeyMapping::MappedKey(original), original,
                            key->isAutoRepeat(), key);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            FocusManager::For(_window)->NoteInput(FocusState::Pointer);
            return OnMouse(static_cast<QMouseEvent*>(event), event->type() == QEvent::MouseButtonPress);
        default:
            return false;
    }
}

void InputManager::InjectGamepadButton(VirtualKey button, bool pressed, bool repeat) {
    FocusManager::For(_window)->NoteInput(FocusState::Keyboard);
    const VirtualKey mapped = KeyMapping::MappedKey(button);
    // Only a button with a mapped key gets a Qt event: GamepadA becomes Enter and then
    // Qt::Key_Return, while GamepadX maps to itself, yields 0 and goes through the chain without
    // reaching the items as a key.
    const int qtKey = mapped != button ? KeyMapping::ToQtKey(mapped) : 0;
    if (qtKey != 0) {
        QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(),
                        repeat);
        Dispatch(pressed, mapped, button, repeat, &event);
    } else {
        Dispatch(pressed, mapped, button, repeat, nullptr);
    }
}

bool InputManager::Dispatch(bool pressed, VirtualKey key, VirtualKey original, bool repeat,
                            QKeyEvent* qtEvent) {
    const bool alt = _modifiers.testFlag(Qt::AltModifier);
    // The argument objects in this method live on the stack, so a handler must read them during
    // the call and not keep the pointer.
    AcceleratorKeyEventArgs accelerator(
        pressed ? (alt ? AcceleratorKeyEventType::SystemKeyDown : AcceleratorKeyEventType::KeyDown)
                : (alt ? AcceleratorKeyEventType::SystemKeyUp : AcceleratorKeyEventType::KeyUp),
        original, _modifiers);
    emit acceleratorKeyActivated(&accelerator);
    if (accelerator.Handled()) {
        return true;
    }
    // Looked up after the accelerator handlers have run, so a focus change they make decides where
    // the key goes.
    QQuickItem* focused = FocusManager::GetFocusedElement(_window);
    KeyRoutedEventArgs windowArgs(original, original, focused, repeat);
    if (pressed) {
        emit keyDown(&windowArgs);
    } else {
        emit keyUp(&windowArgs);
    }
    if (windowArgs.Handled()) {
        return true;
    }
    KeyRoutedEventArgs routed(key, original, focused, repeat);
    RoutedEvents::RaiseKey(focused, routed, pressed);
    if (routed.Handled()) {
        return true;
    }
    if (qtEvent != nullptr && DeliverToItems(qtEvent)) {
        return true;
    }
    // A release ends here, so each left-over action happens once per key stroke, on the press.
    return pressed && HandleLeftOver(key, original, repeat);
}

bool InputManager::ActivateFocusedButton(QQuickItem* focused) {
    if (focused == nullptr || !focused->isEnabled() || !focused->isVisible() ||
        !focused->inherits("QQuickAbstractButton")) {
        return false;
    }
    // The press and release a button takes from Space, so it shows pressed, clicks and checks alike.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Keeps key events that reach the window while the button reacts from entering the chain
    // again.
    _delivering = true;
    QCoreApplication::sendEvent(focused, &press);
    QCoreApplication::sendEvent(focused, &release);
    _delivering = false;
    return true;
}

bool InputManager::DeliverToItems(QKeyEvent* event) {
    _delivering = true;
    // A new QKeyEvent starts out accepted, so without this reset a key that nothing touched would
    // be reported as taken.
    event->setAccepted(false);
    QCoreApplication::sendEvent(_window, event);
    _delivering = false;
    return event->isAccepted();
}

bool InputManager::HandleLeftOver(VirtualKey key, VirtualKey original, bool repeat) {
    // Asked for again because the handlers and items that ran before may have moved the focus.
    QQuickItem* focused = FocusManager::GetFocusedElement(_window);
    // Enter, Return and the controller's A (mapped to Enter) press the focused button when nothing took
    // the key; a held key presses it once. A control that must not treat Enter as a press accepts the
    // key itself.
    if (key == VirtualKey::Enter) {
        return !repeat && ActivateFocusedButton(focused);
    }
    // The mask drops other flags, such as the keypad one, yet Ctrl+Alt+Left does not count. The
    // test has to come before the direction lookup, which would otherwise treat Alt+Left as a
    // plain arrow.
    const bool altOnly =
        (_modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier)) == Qt::AltModifier;
    if (key == VirtualKey::Left && altOnly) {
        return SystemNavigationManager::GetForCurrentView()->RaiseBackRequested();
    }
    // An explicit XYFocus target wins for keyboard and controller alike. Without one, only a
    // gamepad original searches for a neighbour; a keyboard arrow is left untaken.
    if (auto direction = KeyMapping::DirectionOf(key)) {
        if (QQuickItem* target = XYFocus::TargetOf(focused, *direction)) {
            return FocusManager::Focus(target, FocusState::Keyboard);
        }
        if (KeyMapping::IsGamepadKey(original)) {
            return FocusManager::TryMoveFocus(*direction, _window);
        }
        return false;
    }
    // The controller's B arrives here as Escape through its mapped key.
    if (key == VirtualKey::Escape || key == VirtualKey::GoBack ||
        (key == VirtualKey::Back && !IsTextEntry(focused))) {
        return SystemNavigationManager::GetForCurrentView()->RaiseBackRequested();
    }
    return false;
}

bool InputManager::OnMouse(QMouseEvent* event, bool pressed) {
    _modifiers = event->modifiers();
    PointerEventArgs args(event->scenePosition(), event->buttons(), event->modifiers());
    if (pressed) {
        emit pointerPressed(&args);
    } else {
        emit pointerReleased(&args);
    }
    if (args.Handled()) {
        return true;
    }
    // button() is the one that caused this event, while buttons() holds all that are down; testing
    // the former keeps a left click made with the back button held from going back.
    if (pressed && event->button() == Qt::BackButton) {
        return SystemNavigationManager::GetForCurrentView()->RaiseBackRequested();
    }
    return false;
}

}  // namespace rewinda::platform::xaml
