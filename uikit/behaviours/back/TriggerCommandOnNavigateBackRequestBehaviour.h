#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"
#include "uikit/behaviours/back/BackRequestBehaviour.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

// Runs `command` instead of going back, unless the current page refuses to go back.
class TriggerCommandOnNavigateBackRequestBehaviour : public BackRequestBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* command MEMBER _command)
    Q_PROPERTY(bool isEnabled MEMBER _isEnabled)

public:
    using BackRequestBehaviour::BackRequestBehaviour;
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e) override;

private:
    QPointer<QObject> _command;
    bool _isEnabled = false;
};

}  // namespace rewinda::uikit
