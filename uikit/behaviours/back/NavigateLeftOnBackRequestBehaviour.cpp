/*
 * Turns a back request into a focus move to the associated element's left neighbour, provided
 * focus is inside that element and the neighbour can take it. In other cases the event stays
 * unhandled.
 */
#include "uikit/behaviours/back/NavigateLeftOnBackRequestBehaviour.h"

#include <QQuickItem>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/XYFocus.h"
#include "uikit/behaviours/back/BackRequests.h"
#include "uikit/tree/VisualTreeUtility.h"
#include "views/base/CoreView.h"

namespace rewinda::uikit {

using platform::xaml::BackRequestedEventArgs;

namespace {

// A control here: an element that takes focus.
bool IsControl(const QQuickItem* item) {
    return item != nullptr && platform::xaml::FocusManager::IsFocusable(item);
}

}  // namespace

void NavigateLeftOnBackRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (_preventBackNavigation) {
        return;
    }
    auto* element = qobject_cast<QQuickItem*>(AssociatedObject());
    // The element's window is used for the lookup, hence the null check before element is used.
    QQuickItem* focused =
        platform::xaml::FocusManager::GetFocusedElement(element != nullptr ? element->window() : nullptr);
    if (element == nullptr || !IsControl(focused) || !VisualTreeUtility::IsChild(focused, element)) {
        return;
    }
    // The neighbour is that of the whole element, not of the focused item inside it.
    QQuickItem* left =
        platform::xaml::XYFocus::TargetOf(element, platform::xaml::FocusNavigationDirection::Left);
    if (!IsControl(left)) {
        return;
    }
    // Marked handled only once a target is certain.
    e->SetHandled(true);
    platform::xaml::FocusManager::Focus(left, platform::xaml::FocusState::Programmatic);
}

}  // namespace rewinda::uikit
