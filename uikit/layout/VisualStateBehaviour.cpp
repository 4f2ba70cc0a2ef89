/*
 * Passes each new state name on to the VisualStateManager for the element this object is attached
 * to, which is its parent.
 */
#include "uikit/layout/VisualStateBehaviour.h"

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/VisualStateManager.h"

namespace rewinda::uikit {

VisualStateBehaviour* VisualStateBehaviour::qmlAttachedProperties(QObject* object) {
    return platform::xaml::AttachedProperties::Get<VisualStateBehaviour>(object, true);
}

void VisualStateBehaviour::SetStateName(const QString& name) {
    if (_stateName == name) {
        return;
    }
    _stateName = name;
    emit stateNameChanged();
    // An empty name moves nothing, but it lets the same state be requested again, since "Wide"
    // after "" counts as a change.
    if (!name.isEmpty()) {
        platform::xaml::VisualStateManager::GoToState(parent(), name, true);
    }
}

}  // namespace rewinda::uikit
