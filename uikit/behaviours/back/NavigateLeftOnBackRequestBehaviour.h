#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"
#include "uikit/behaviours/back/BackRequestBehaviour.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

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
