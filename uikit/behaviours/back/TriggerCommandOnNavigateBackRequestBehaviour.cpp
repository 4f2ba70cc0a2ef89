/*
 * Answers a back request by running the bound command and marking the request handled, leaving the
 * request untouched when the behaviour is disabled, has no command or the current page refuses to
 * go back.
 */
#include "uikit/behaviours/back/TriggerCommandOnNavigateBackRequestBehaviour.h"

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

void TriggerCommandOnNavigateBackRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (!_isEnabled || !_command) {
        return;
    }
    // With no current page there is nothing to refuse, and the command still runs.
    if (views::CoreView* page = BackRequests::CurrentPage(); page != nullptr && !page->CanNavigateBack()) {
        return;
    }
    e->SetHandled(true);
    BackRequests::Execute(_command);
}

}  // namespace rewinda::uikit
