/*
 * Connects an attached behaviour to the current view's back request and passes it to the derived
 * class's OnBackRequested.
 */
#include "uikit/behaviours/back/BackRequestBehaviour.h"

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

void BackRequestBehaviour::OnAttached() {
    // With this as the context object, Qt drops the connection if the behaviour is destroyed.
    Track(connect(platform::xaml::SystemNavigationManager::GetForCurrentView(),
                  &platform::xaml::SystemNavigationManager::backRequested, this,
                  [this](BackRequestedEventArgs* e) { OnBackRequested(e); }));
}

}  // namespace rewinda::uikit
