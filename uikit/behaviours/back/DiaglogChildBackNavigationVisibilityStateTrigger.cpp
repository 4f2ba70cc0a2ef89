/*
 * Ties three signals to the trigger element: its unloading, its visibility and the view's back
 * request. A back press while it is visible only turns the trigger active; the layout is expected
 * to react by hiding the element, and that change turns the trigger inactive and lets the pages go
 * back again.
 */
#include "uikit/behaviours/back/DiaglogChildBackNavigationVisibilityStateTrigger.h"

#include "platform/xaml/Frame.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "uikit/behaviours/back/BackRequests.h"
#include "views/base/CoreView.h"

namespace rewinda::uikit {

void DiaglogChildBackNavigationVisibilityStateTrigger::SetTriggerElement(QQuickItem* element) {
    // The old element's connections must go first, or it would keep driving this trigger. A null
    // element then leaves the trigger detached.
    Detach();
    _triggerElement = element;
    if (!_triggerElement || _isAttached) {
        return;
    }
    _unloaded = connect(platform::xaml::Lifecycle::For(element), &platform::xaml::Lifecycle::unloaded, this,
                        &DiaglogChildBackNavigationVisibilityStateTrigger::Detach);
    _backRequested = connect(platform::xaml::SystemNavigationManager::GetForCurrentView(),
                             &platform::xaml::SystemNavigationManager::backRequested, this,
                             &DiaglogChildBackNavigationVisibilityStateTrigger::OnBackRequested);
    _visibility = connect(element, &QQuickItem::visibleChanged, this,
                          &DiaglogChildBackNavigationVisibilityStateTrigger::OnVisibilityChanged);
    _isAttached = true;
}

void DiaglogChildBackNavigationVisibilityStateTrigger::Detach() {
    if (!_isAttached) {
        return;
    }
    disconnect(_unloaded);
    disconnect(_visibility);
    disconnect(_backRequested);
    // Clearing the flag makes a second call harmless and lets SetTriggerElement connect again.
    _isAttached = false;
}

void DiaglogChildBackNavigationVisibilityStateTrigger::OnBackRequested(
    platform::xaml::BackRequestedEventArgs* e) {
    if (_triggerElement && _triggerElement->isVisible()) {
        e->SetHandled(true);
        SetActive(true);
    }
}

void DiaglogChildBackNavigationVisibilityStateTrigger::OnVisibilityChanged() {
    // A destroyed element counts as hidden, so it does not block navigation.
    const bool hidden = !(_triggerElement && _triggerElement->isVisible());
    if (views::CoreView* page = BackRequests::CurrentPage()) {
        page->SetCanNavigateBack(hidden);
        // The page in the child dialog has its own flag, so both are kept in step.
        if (platform::xaml::Frame* dialogFrame = page->ChildModalDialogFrame()) {
            if (auto* child = qobject_cast<views::CoreView*>(dialogFrame->Content())) {
                child->SetCanNavigateBack(hidden);
            }
        }
    }
    SetActive(false);
}

}  // namespace rewinda::uikit
