/*
 * Reads an element's visual-state groups, with an optional fallback to its first visual child,
 * where a control's template root usually sits.
 */
#include "uikit/layout/VisualStatesHelper.h"

#include <QQuickItem>

#include "platform/xaml/VisualStateManager.h"
#include "platform/xaml/VisualTreeHelper.h"

namespace rewinda::uikit {

using platform::xaml::VisualStateManager;
using platform::xaml::VisualTreeHelper;

QList<platform::xaml::VisualStateGroup*> VisualStatesHelper::GetVisualStateGroups(QQuickItem* element,
                                                                                  bool searchChildren) {
    if (element == nullptr) {
        return {};
    }
    auto groups = VisualStateManager::GetVisualStateGroups(element);
    // The child's groups replace an empty result and are never merged with the element's own. The
    // count is checked first so that child 0 exists.
    if (groups.isEmpty() && searchChildren && VisualTreeHelper::GetChildrenCount(element) > 0) {
        groups = VisualStateManager::GetVisualStateGroups(VisualTreeHelper::GetChild(element, 0));
    }
    return groups;
}

// Looks at the element alone: a control whose groups sit on its first child gives false here, as
// does a null element.
bool VisualStatesHelper::HasVisualStates(QQuickItem* element) {
    return !GetVisualStateGroups(element, false).isEmpty();
}

}  // namespace rewinda::uikit
