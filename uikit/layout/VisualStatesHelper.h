#pragma once

#include <QList>

class QQuickItem;

namespace rewinda::platform::xaml {
class VisualStateGroup;
}

namespace rewinda::uikit {

class VisualStatesHelper {
public:
    // The element's visual-state groups; when it has none and `searchChildren` is set, those of its first
    // visual child (one level only). Empty for no element.
    static QList<platform::xaml::VisualStateGroup*> GetVisualStateGroups(QQuickItem* element,
                                                                         bool searchChildren);
    static bool HasVisualStates(QQuickItem* element);
};

}  // namespace rewinda::uikit
