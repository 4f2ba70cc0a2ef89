#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

// Base of the behaviours that take the system back request over while they are attached.
class BackRequestBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BackRequestBehaviour is a base type")

public:
    using Behavior::Behavior;
    virtual void OnBackRequested(platform::xaml::BackRequestedEventArgs* e) = 0;

protected:
    void OnAttached() override;
};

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

// Goes back in the current frame when enabled.
class NavigateBackOnRequestBehaviour : public BackRequestBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEnabled MEMBER _isEnabled)

public:
    using BackRequestBehaviour::BackRequestBehaviour;
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e) override;

private:
    bool _isEnabled = false;
};

// Moves focus to the element's left neighbour instead of going back, while focus is inside the element.
class NavigateLeftOnBackRequestBehaviour : public BackRequestBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool preventBackNavigation MEMBER _preventBackNavigation)

public:
    using BackRequestBehaviour::BackRequestBehaviour;
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e) override;

private:
    bool _preventBackNavigation = false;
};

}  // namespace rewinda::uikit
