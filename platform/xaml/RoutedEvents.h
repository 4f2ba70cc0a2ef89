#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "platform/xaml/InputEventArgs.h"

namespace rewinda::platform::xaml {

// The routed input events of one element (QML: RoutedEvents.onKeyDown: (e) => ...). Key events bubble from
// the focused element to its ancestors until one marks them handled; got-focus and lost-focus bubble the
// same way (carrying the element that gained or lost focus) and cannot be stopped.
class RoutedEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RoutedEvents is an attached type")
    QML_ATTACHED(RoutedEvents)

public:
    explicit RoutedEvents(QObject* element) : QObject(element) {}

    static RoutedEvents* qmlAttachedProperties(QObject* object);
    static RoutedEvents* For(QObject* element);
    static RoutedEvents* Find(const QObject* element);

    // Raises `signal` on `source` and each ancestor (VisualTreeHelper::GetParent) that has subscribers;
    // key events stop at the first element that marks them handled.
    static void RaiseKey(QQuickItem* source, KeyRoutedEventArgs& args, bool down);
    static void RaiseFocus(QQuickItem* source, bool gained);

signals:
    void keyDown(rewinda::platform::xaml::KeyRoutedEventArgs* e);
    void keyUp(rewinda::platform::xaml::KeyRoutedEventArgs* e);
    void gotFocus(rewinda::platform::xaml::RoutedEventArgs* e);
    void lostFocus(rewinda::platform::xaml::RoutedEventArgs* e);
};

}  // namespace rewinda::platform::xaml
