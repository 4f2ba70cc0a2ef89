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

}  // namespace rewinda::uikit
