/*
 * Two behaviours that move focus from code, one when its item is loaded and one when its item goes
 * from disabled to enabled. Both do nothing on an object that is not a QQuickItem.
 */
#include "uikit/focus/SetFocusOnLoadBehavior.h"

#include <QQuickItem>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Lifecycle.h"

namespace rewinda::uikit {

using platform::xaml::FocusManager;
using platform::xaml::FocusState;

void SetFocusOnLoadBehavior::OnAttached() {
    if (auto* control = qobject_cast<QQuickItem*>(AssociatedObject())) {
        Track(connect(platform::xaml::Lifecycle::For(control), &platform::xaml::Lifecycle::loaded, this,
                      [control] { FocusManager::Focus(control, FocusState::Programmatic); }));
    }
}

void FocusWhenEnabledButtonBehaviour::OnAttached() {
    auto* button = qobject_cast<QQuickItem*>(AssociatedObject());
    if (button == nullptr) {
        return;
    }
    // Starting from the present state means a button that is already enabled is not focused on
    // attach; it must first be disabled and then enabled again.
    _wasEnabled = button->isEnabled();
    Track(connect(button, &QQuickItem::enabledChanged, this, [this, button] {
        const bool enabled = button->isEnabled();
        if (!_wasEnabled && enabled) {
            FocusManager::Focus(button, FocusState::Programmatic);
        }
        _wasEnabled = enabled;
    }));
}

}  // namespace rewinda::uikit
