/*
 * Keeps explicit directional focus links on an element and looks up the link for a navigation
 * direction. The setters all go through Assign, which raises one shared changed signal whichever
 * link was altered.
 */
#include "platform/xaml/XYFocus.h"

#include "platform/xaml/AttachedProperties.h"

namespace rewinda::platform::xaml {

XYFocus* XYFocus::qmlAttachedProperties(QObject* object) {
    return For(object);
}

XYFocus* XYFocus::For(QObject* element) {
    return AttachedProperties::Get<XYFocus>(element, true);
}

XYFocus* XYFocus::Find(const QObject* element) {
    return AttachedProperties::Find<XYFocus>(element);
}

// Null means there is no explicit link: the element has no links object, that direction is unset,
// or the direction is not one of the four handled here.
QQuickItem* XYFocus::TargetOf(const QObject* element, FocusNavigationDirection direction) {
    const XYFocus* links = Find(element);
    if (links == nullptr) {
        return nullptr;
    }
    switch (direction) {
        case FocusNavigationDirection::Up:
            return links->Up();
        case FocusNavigationDirection::Down:
            return links->Down();
        case FocusNavigationDirection::Left:
            return links->Left();
        case FocusNavigationDirection::Right:
            return links->Right();
        default:
            return nullptr;
    }
}

void XYFocus::Assign(QPointer<QQuickItem>& slot, QQuickItem* item) {
    // A slot whose item was destroyed already compares equal to null, so clearing it then emits
    // nothing.
    if (slot == item) {
        return;
    }
    slot = item;
    emit changed();
}

void XYFocus::SetUp(QQuickItem* item) {
    Assign(_up, item);
}
void XYFocus::SetDown(QQuickItem* item) {
    Assign(_down, item);
}
void XYFocus::SetLeft(QQuickItem* item) {
    Assign(_left, item);
}
void XYFocus::SetRight(QQuickItem* item) {
    Assign(_right, item);
}

}  // namespace rewinda::platform::xaml
