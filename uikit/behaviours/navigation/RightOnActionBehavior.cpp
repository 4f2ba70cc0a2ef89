/*
 * Answers an item click by choosing a focus target to the right of the associated list, then
 * focusing it after a delay. The clicked item plays no part in the choice.
 */
#include "uikit/behaviours/navigation/RightOnActionBehavior.h"

#include <QQuickItem>

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/XYFocus.h"
#include "uikit/behaviours/TimerHelper.h"
#include "uikit/behaviours/back/BackRequests.h"
#include "uikit/behaviours/navigation/PlaybackRequests.h"
#include "uikit/converters/ConverterInputs.h"

namespace rewinda::uikit {

using platform::xaml::FocusManager;
using platform::xaml::ListViewBase;

void RightOnActionBehavior::OnItemClick(platform::xaml::ItemClickEventArgs* e) {
    (void)e;
    auto* element = qobject_cast<QQuickItem*>(AssociatedObject());
    QQuickItem* target = nullptr;
    if (element != nullptr) {
        // The list's own XYFocus target to the right is preferred. When it cannot take focus, the
        // search widens to the whole window in the same direction.
        QQuickItem* neighbour =
            platform::xaml::XYFocus::TargetOf(element, platform::xaml::FocusNavigationDirection::Right);
        target = FocusManager::IsFocusable(neighbour)
                     ? neighbour
                     : FocusManager::FindNextElement(platform::xaml::FocusNavigationDirection::Right,
                                                     element->window());
    }
    // With no target on the right, focus stays where it is.
    if (target == nullptr) {
        return;
    }
    // The target may be destroyed during the delay. The guarded pointer then reads as null, where
    // a raw one would dangle.
    TimerHelper::Delay([target = QPointer<QQuickItem>(target)] {
        if (target) {
            FocusManager::Focus(target, platform::xaml::FocusState::Programmatic);
        }
    });
}

}  // namespace rewinda::uikit
