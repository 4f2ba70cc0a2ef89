/*
 * Moves focus to the target item when run, and returns an empty QVariant either way.
 */
#include "uikit/focus/SetFocusAction.h"

#include "platform/xaml/FocusManager.h"

namespace rewinda::uikit {

QVariant SetFocusAction::Execute(QObject*, const QVariant&) {
    if (_target) {
        platform::xaml::FocusManager::Focus(_target, platform::xaml::FocusState::Programmatic);
    }
    return {};
}

}  // namespace rewinda::uikit
