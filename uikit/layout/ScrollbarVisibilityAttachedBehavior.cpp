/*
 * Applies the scroll bar settings at the moment of the assignment, to the viewer found for the
 * attached element; the device family, not the assigned value, picks the branch.
 */
#include "uikit/layout/ScrollbarVisibilityAttachedBehavior.h"

#include "data/foundation/DeviceFamily.h"
#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/ScrollViewer.h"

namespace rewinda::uikit {

using platform::xaml::ScrollBarVisibility;

ScrollbarVisibilityAttachedBehavior* ScrollbarVisibilityAttachedBehavior::qmlAttachedProperties(
    QObject* object) {
    return platform::xaml::AttachedProperties::Get<ScrollbarVisibilityAttachedBehavior>(object, true);
}

// There is no equality check on purpose of effect: assigning false, the default, must still apply
// the settings, and an early return would leave the bars untouched.
void ScrollbarVisibilityAttachedBehavior::SetHideOnXbox(bool value) {
    _hideOnXbox = value;
    emit hideOnXboxChanged();
    auto* viewer = platform::xaml::ScrollViewer::For(parent());
    if (viewer == nullptr) {
        return;
    }
    if (data::DeviceFamily::Current()->IsXbox()) {
        // Hidden only takes the bar away and leaves scrolling possible, whereas Disabled below
        // stops scrolling in that direction.
        viewer->SetVerticalScrollBarVisibility(ScrollBarVisibility::Hidden);
        viewer->SetHorizontalScrollBarVisibility(ScrollBarVisibility::Hidden);
        return;
    }
    viewer->SetVerticalScrollBarVisibility(ScrollBarVisibility::Auto);
    viewer->SetHorizontalScrollBarVisibility(ScrollBarVisibility::Disabled);
    // Vertical rail, no horizontal scroll mode.
    viewer->Element()->setProperty("flickableDirection", 2 /* Flickable.VerticalFlick */);
}

}  // namespace rewinda::uikit
