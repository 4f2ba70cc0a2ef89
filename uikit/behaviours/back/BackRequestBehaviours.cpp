/*
 * Gives the back request different outcomes: run a command, go back in the frame, or move focus to
 * the left. Each handler first tests its conditions and returns without touching the event if they
 * fail, which leaves the request to other handlers; otherwise it marks the event handled.
 */
#include "uikit/behaviours/back/BackRequestBehaviours.h"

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

void BackRequestBehaviour::OnAttached() {
    Track(connect(platform::xaml::SystemNavigationManager::GetForCurrentView(),
                  &platform::xaml::SystemNavigationManager::backRequested, this,
                  [this](BackRequestedEventArgs* e) { OnBackRequested(e); }));
}

void TriggerCommandOnNavigateBackRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    // The command is a QPointer, so one that has been destroyed reads as null and counts as not
    // set.
    if (!_isEnabled || !_command) {
        return;
    }
    // With no current page there is nothing to refuse, and the command runs.
    if (views::CoreView* page = BackRequests::CurrentPage(); page != nullptr && !page->CanNavigateBack()) {
        return;
    }
    e->SetHandled(true);
    BackRequests::Execute(_command);
}

void TriggerCommandOrNavigateOnNavigateBackRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (_isEnabled && _command) {
        // Passes an empty map as the parameter, where the behaviour above passes an invalid
        // QVariant.
        BackRequests::Execute(_command, QVariant::fromValue(QVariantMap()));
        e->SetHandled(true);
        return;
    }
    if (!_isDisableNavigation) {
        BackRequests::GoBack();
        e->SetHandled(true);
    }
}

void NavigateBackOnRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (_isEnabled) {
        // The request is consumed even when GoBack finds nothing to go back to.
        e->SetHandled(true);
        BackRequests::GoBack();
    }
}

void NavigateLeftOnBackRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (_preventBackNavigation) {
        return;
    }
    auto* element = qobject_cast<QQuickItem*>(AssociatedObject());
    QQuickItem* focused =
        platform::xaml::FocusManager::GetFocusedElement(element != nullptr ? element->window() : nullptr);
    // Focus outside the element, or on nothing, leaves the request alone.
    if (element == nullptr || !IsControl(focused) || !VisualTreeUtility::IsChild(focused, element)) {
        return;
    }
    QQuickItem* left =
        platform::xaml::XYFocus::TargetOf(element, platform::xaml::FocusNavigationDirection::Left);
    // Without a focusable left neighbour the request stays unhandled, so a normal back navigation
    // can still follow.
    if (!IsControl(left)) {
        return;
    }
    e->SetHandled(true);
    platform::xaml::FocusManager::Focus(left, platform::xaml::FocusState::Programmatic);
}

}  // namespace rewinda::uikit
