/*
 * Finds the state groups among an element's direct children and passes a state change to the first
 * one that knows the name.
 */
#include "platform/xaml/VisualStateManager.h"

#include "platform/xaml/VisualStateGroup.h"

namespace rewinda::platform::xaml {

QList<VisualStateGroup*> VisualStateManager::GetVisualStateGroups(const QObject* element) {
    if (element == nullptr) {
        return {};
    }
    // The default search is recursive and would also return groups that belong to nested elements.
    return element->findChildren<VisualStateGroup*>(Qt::FindDirectChildrenOnly);
}

bool VisualStateManager::GoToState(QObject* control, const QString& stateName, bool useTransitions) {
    for (VisualStateGroup* group : GetVisualStateGroups(control)) {
        if (group->HasState(stateName)) {
            // The first match decides: if it fails, later groups with the same state name are not
            // tried.
            return group->GoToState(stateName, useTransitions);
        }
    }
    return false;
}

}  // namespace rewinda::platform::xaml
