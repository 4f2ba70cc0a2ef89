#include "uikit/triggers/TouchStyleVisualStateManager.h"

#include "platform/xaml/VisualStateManager.h"

namespace rewinda::uikit {

bool TouchStyleVisualStateManager::GoToStateCore(QObject* control, const QString& stateName,
                                                 bool useTransitions) {
    using platform::xaml::VisualStateManager;
    if (stateName == u"NoIndicator") {
        VisualStateManager::GoToState(control, stateName, useTransitions);
    } else if (stateName == u"TouchIndicator" || stateName == u"MouseIndicator") {
        VisualStateManager::GoToState(control, QStringLiteral("TouchIndicator"), useTransitions);
    }
    return true;
}

}  // namespace rewinda::uikit
