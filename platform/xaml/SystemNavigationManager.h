#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/XamlTypes.h"

class QQmlEngine;
class QJSEngine;

namespace rewinda::platform::xaml {

// The system back request of the application's one view. Subscribers of backRequested run in the order
// they subscribed and share one Handled flag. Raised by the input layer for Escape, Backspace outside
// text entry, Alt+Left, the mouse's back button and the controller's B, and by the chrome's back button.
class SystemNavigationManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(rewinda::platform::xaml::AppViewBackButtonVisibility appViewBackButtonVisibility READ
                   AppViewBackButtonVisibility WRITE SetAppViewBackButtonVisibility NOTIFY
                       appViewBackButtonVisibilityChanged)

public:
    static SystemNavigationManager* GetForCurrentView();
    static SystemNavigationManager* create(QQmlEngine*, QJSEngine*);

    xaml::AppViewBackButtonVisibility AppViewBackButtonVisibility() const { return _visibility; }
    void SetAppViewBackButtonVisibility(xaml::AppViewBackButtonVisibility visibility);

    // Raises backRequested; true when a subscriber handled it.
    bool RaiseBackRequested();
    Q_INVOKABLE bool raiseBackRequested() { return RaiseBackRequested(); }

signals:
    void backRequested(rewinda::platform::xaml::BackRequestedEventArgs* e);
    void appViewBackButtonVisibilityChanged();

private:
    SystemNavigationManager() = default;
    xaml::AppViewBackButtonVisibility _visibility = xaml::AppViewBackButtonVisibility::Collapsed;
};

}  // namespace rewinda::platform::xaml
