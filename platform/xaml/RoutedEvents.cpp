/*
 * Carries key and focus events from a source item up through its ancestors. Listeners attach
 * through For, which creates the RoutedEvents object, while raising uses Find, so elements without
 * one are passed over.
 */
#include "platform/xaml/RoutedEvents.h"

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/VisualTreeHelper.h"

namespace rewinda::platform::xaml {

RoutedEvents* RoutedEvents::qmlAttachedProperties(QObject* object) {
    return For(object);
}

RoutedEvents* RoutedEvents::For(QObject* element) {
    return AttachedProperties::Get<RoutedEvents>(element, true);
}

RoutedEvents* RoutedEvents::Find(const QObject* element) {
    return AttachedProperties::Find<RoutedEvents>(element);
}

void RoutedEvents::RaiseKey(QQuickItem* source, KeyRoutedEventArgs& args, bool down) {
    // Handled is tested between elements: other handlers on the same element still get the key,
    // but its ancestors do not. Arguments that arrive handled reach nobody.
    for (QQuickItem* item = source; item != nullptr && !args.Handled();
         item = VisualTreeHelper::GetParent(item)) {
        if (RoutedEvents* events = Find(item)) {
            if (down) {
                emit events->keyDown(&args);
            } else {
                emit events->keyUp(&args);
            }
        }
    }
}

void RoutedEvents::RaiseFocus(QQuickItem* source, bool gained) {
    // One argument object with the original source serves the whole climb, which runs to the root
    // as nothing here stops it.
    RoutedEventArgs args(source);
    for (QQuickItem* item = source; item != nullptr; item = VisualTreeHelper::GetParent(item)) {
        if (RoutedEvents* events = Find(item)) {
            if (gained) {
                emit events->gotFocus(&args);
            } else {
                emit events->lostFocus(&args);
            }
        }
    }
}

}  // namespace rewinda::platform::xaml
