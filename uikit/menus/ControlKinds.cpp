/*
 * Sorts Qt Quick items into controls and mere containers, and finds the first control directly
 * beneath a container.
 */
#include "uikit/menus/ControlKinds.h"

#include <QQuickItem>

#include "platform/xaml/FocusManager.h"

namespace rewinda::uikit {

bool ControlKinds::IsControl(const QQuickItem* item) {
    return item != nullptr &&
           (item->activeFocusOnTab() || item->inherits("QQuickControl") || item->inherits("QQuickItemView") ||
            platform::xaml::FocusManager::IsFocusable(item));
}

QQuickItem* ControlKinds::FirstControlChild(const QQuickItem* panel) {
    if (panel == nullptr) {
        return nullptr;
    }
    // Looks at direct children only, in childItems order: a control nested inside a child panel is
    // not found.
    for (QQuickItem* child : panel->childItems()) {
        if (IsControl(child)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace rewinda::uikit
