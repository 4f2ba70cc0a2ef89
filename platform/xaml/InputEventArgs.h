#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// Data of an event that bubbles from its original source through the element's ancestors.
class RoutedEventArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("event data")
    Q_PROPERTY(QQuickItem* originalSource READ OriginalSource CONSTANT)

public:
    explicit RoutedEventArgs(QQuickItem* originalSource = nullptr) : _source(originalSource) {}
    QQuickItem* OriginalSource() const { return _source; }

private:
    QPointer<QQuickItem> _source;
};

// A key press or release. For a controller button OriginalKey is the gamepad key and Key its mapped key
// (B -> Escape, A -> Enter, d-pad -> arrows); otherwise both are the same.
class KeyRoutedEventArgs : public RoutedEventArgs {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("event data")
    Q_PROPERTY(rewinda::platform::xaml::VirtualKey key READ Key CONSTANT)
    Q_PROPERTY(rewinda::platform::xaml::VirtualKey originalKey READ OriginalKey CONSTANT)
    Q_PROPERTY(bool handled READ Handled WRITE SetHandled)
    Q_PROPERTY(bool isRepeat READ IsRepeat CONSTANT)

public:
    KeyRoutedEventArgs(VirtualKey key, VirtualKey originalKey, QQuickItem* originalSource,
                       bool isRepeat = false)
        : RoutedEventArgs(originalSource), _key(key), _originalKey(originalKey), _repeat(isRepeat) {}

    VirtualKey Key() const { return _key; }
    VirtualKey OriginalKey() const { return _originalKey; }
    bool Handled() const { return _handled; }
    void SetHandled(bool handled) { _handled = handled; }
    bool IsRepeat() const { return _repeat; }

private:
    VirtualKey _key;
    VirtualKey _originalKey;
    bool _repeat;
    bool _handled = false;
};

// The system back request; every subscriber sees the same Handled flag.
class BackRequestedEventArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("event data")
    Q_PROPERTY(bool handled READ Handled WRITE SetHandled)

public:
    bool Handled() const { return _handled; }
    void SetHandled(bool handled) { _handled = handled; }

private:
    bool _handled = false;
};

enum class AcceleratorKeyEventType { KeyDown, KeyUp, SystemKeyDown, SystemKeyUp };

// A window-level key event seen before any element; SystemKeyDown while Alt is held.
class AcceleratorKeyEventArgs : public QObject {
    Q_OBJECT

public:
    AcceleratorKeyEventArgs(AcceleratorKeyEventType type, VirtualKey key, Qt::KeyboardModifiers modifiers)
        : _type(type), _key(key), _modifiers(modifiers) {}

    AcceleratorKeyEventType EventType() const { return _type; }
    VirtualKey Key() const { return _key; }
    Qt::KeyboardModifiers Modifiers() const { return _modifiers; }
    bool Handled() const { return _handled; }
    void SetHandled(bool handled) { _handled = handled; }

private:
    AcceleratorKeyEventType _type;
    VirtualKey _key;
    Qt::KeyboardModifiers _modifiers;
    bool _handled = false;
};

// A window-level pointer press or release with every button held at that moment.
class PointerEventArgs : public QObject {
    Q_OBJECT

public:
    PointerEventArgs(QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
        : _position(position), _buttons(buttons), _modifiers(modifiers) {}

    QPointF Position() const { return _position; }
    bool IsLeftButtonPressed() const { return _buttons.testFlag(Qt::LeftButton); }
    bool IsRightButtonPressed() const { return _buttons.testFlag(Qt::RightButton); }
    bool IsMiddleButtonPressed() const { return _buttons.testFlag(Qt::MiddleButton); }
    bool IsXButton1Pressed() const { return _buttons.testFlag(Qt::BackButton); }
    bool IsXButton2Pressed() const { return _buttons.testFlag(Qt::ForwardButton); }
    Qt::KeyboardModifiers Modifiers() const { return _modifiers; }
    bool Handled() const { return _handled; }
    void SetHandled(bool handled) { _handled = handled; }

private:
    QPointF _position;
    Qt::MouseButtons _buttons;
    Qt::KeyboardModifiers _modifiers;
    bool _handled = false;
};

}  // namespace rewinda::platform::xaml
