#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Inside a control: focuses it every time it is loaded.
class SetFocusOnLoadBehavior : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SetFocusOnLoadBehavior(QObject* parent = nullptr) : Behavior(parent) {}

protected:
    void OnAttached() override;
};

// Inside a button: focuses it whenever it becomes enabled.
class FocusWhenEnabledButtonBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FocusWhenEnabledButtonBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

protected:
    void OnAttached() override;

private:
    bool _wasEnabled = false;
};

}  // namespace rewinda::uikit
