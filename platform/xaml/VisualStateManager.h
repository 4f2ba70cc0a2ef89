#pragma once

#include <QList>
#include <QString>

class QObject;

namespace rewinda::platform::xaml {

class VisualStateGroup;

class VisualStateManager {
public:
    // Moves `control` to the first of its groups that has a state named `stateName`; false when none has.
    static bool GoToState(QObject* control, const QString& stateName, bool useTransitions);
    // The groups declared directly inside `element`, in declaration order.
    static QList<VisualStateGroup*> GetVisualStateGroups(const QObject* element);
};

}  // namespace rewinda::platform::xaml
