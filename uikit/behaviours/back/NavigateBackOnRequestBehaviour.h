/*
 * Declares a back-request behaviour for QML whose single switch decides whether it acts.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"
#include "uikit/behaviours/back/BackRequestBehaviour.h"

namespace rewinda::platform::xaml {
// A forward declaration is enough, since the header uses just a pointer.
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

// Goes back in the current frame when enabled.
class NavigateBackOnRequestBehaviour : public BackRequestBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEnabled MEMBER _isEnabled)

public:
    using BackRequestBehaviour::BackRequestBehaviour;
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e) override;

private:
    // Off by default, so QML has to set isEnabled.
    bool _isEnabled = false;
};

}  // namespace rewinda::uikit
