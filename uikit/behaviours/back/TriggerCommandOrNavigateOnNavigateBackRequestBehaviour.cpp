/*
 * Turns a back request into either the bound command or a back navigation, the command taking
 * precedence, and marks the request handled in both cases.
 */
#include "uikit/behaviours/back/TriggerCommandOrNavigateOnNavigateBackRequestBehaviour.h"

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

void TriggerCommandOrNavigateOnNavigateBackRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (_isEnabled && _command) {
        BackRequests::Execute(_command, QVariant::fromValue(QVariantMap()));
        e->SetHandled(true);
        return;
    }
    // Reached when disabled, or when the command is unset or already destroyed and its QPointer
    // reads null. With navigation disabled too, the request stays unhandled.
    if (!_isDisableNavigation) {
        BackRequests::GoBack();
        e->SetHandled(true);
    }
}

}  // namespace rewinda::uikit
