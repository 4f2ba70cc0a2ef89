/*
 * When enabled, consumes the back request and goes back in the current frame; when disabled,
 * leaves the event untouched.
 */
#include "uikit/behaviours/back/NavigateBackOnRequestBehaviour.h"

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

void NavigateBackOnRequestBehaviour::OnBackRequested(BackRequestedEventArgs* e) {
    if (_isEnabled) {
        // Set whether or not the frame can go back, so no later handler should act on the request.
        e->SetHandled(true);
        BackRequests::GoBack();
    }
}

}  // namespace rewinda::uikit
