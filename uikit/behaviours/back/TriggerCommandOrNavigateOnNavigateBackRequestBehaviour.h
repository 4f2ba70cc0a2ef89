#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"
#include "uikit/behaviours/back/BackRequestBehaviour.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

// Runs `command` when enabled; otherwise goes back in the current frame unless navigation is disabled.
class TriggerCommandOrNavigateOnNavigateBackRequestBehaviour : public BackRequestBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* command MEMBER _command)
    Q_PROPERTY(bool isEnabled MEMBER _isEnabled)
    Q_PROPERTY(bool isDisableNavigation MEMBER _isDisableNavigation)

public:
    using BackRequestBehaviour::BackRequestBehaviour;
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e) override;

private:
    QPointer<QObject> _command;
    bool _isEnabled = false;
    bool _isDisableNavigation = false;
};

}  // namespace rewinda::uikit
