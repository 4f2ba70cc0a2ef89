/*
 * Holds the one back-request object that C++ and QML share, and reports to whoever raises a
 * request whether a subscriber handled it.
 */
#include "platform/xaml/SystemNavigationManager.h"

#include <QQmlEngine>

namespace rewinda::platform::xaml {

SystemNavigationManager* SystemNavigationManager::GetForCurrentView() {
    // Created on first use and not deleted here, so the pointer stays valid across engines.
    static SystemNavigationManager* instance = new SystemNavigationManager();
    return instance;
}

SystemNavigationManager* SystemNavigationManager::create(QQmlEngine*, QJSEngine*) {
    SystemNavigationManager* instance = GetForCurrentView();
    // Without this the engine could delete the object while the static pointer still refers to it.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void SystemNavigationManager::SetAppViewBackButtonVisibility(xaml::AppViewBackButtonVisibility visibility) {
    if (_visibility == visibility) {
        return;
    }
    _visibility = visibility;
    emit appViewBackButtonVisibilityChanged();
}

bool SystemNavigationManager::RaiseBackRequested() {
    // The arguments live on the stack for this one emit, so subscribers must not keep the pointer.
    BackRequestedEventArgs args;
    emit backRequested(&args);
    return args.Handled();
}

}  // namespace rewinda::platform::xaml
