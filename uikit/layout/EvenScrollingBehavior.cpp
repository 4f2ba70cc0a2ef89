/*
 * Scrolls a list to a computed row offset when its selection changes, then polls to see that the
 * view arrives. The scroll viewer may be found at attach or only once the list is loaded, and
 * selection changes are ignored until then. A change goes through LayoutMaths to ScrollTo, which
 * requests the scroll and starts the timer that drives TickC. The trigger keys only set the
 * selected index.
 */
#include "uikit/layout/EvenScrollingBehavior.h"

#include "data/foundation/DeviceFamily.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/RoutedEvents.h"
#include "uikit/layout/LayoutMaths.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::KeyRoutedEventArgs;
using platform::xaml::VirtualKey;

EvenScrollingBehavior::EvenScrollingBehavior(QObject* parent) : Behavior(parent) {
    _dt.SetInterval(std::chrono::milliseconds(10));
    connect(&_dt, &platform::xaml::DispatcherTimer::tick, this, &EvenScrollingBehavior::TickC);
}

void EvenScrollingBehavior::OnAttached() {
    if (_isXboxOnly && !data::DeviceFamily::Current()->IsXbox()) {
        return;
    }
    _list = platform::xaml::ListViewBase::For(AssociatedObject());
    if (!_list) {
        return;
    }
    Track(connect(_list, &platform::xaml::ListViewBase::selectionChanged, this,
                  &EvenScrollingBehavior::SelectorSelectionChanged));
    Track(connect(platform::xaml::Lifecycle::For(_list->View()), &platform::xaml::Lifecycle::loaded, this,
                  &EvenScrollingBehavior::TryAttachToScrollViewer));
    // Connected by name because the signal is found at run time on the view's actual type.
    // ItemsChanged must therefore stay declared as a slot.
    Track(connect(_list->View(), SIGNAL(countChanged()), this, SLOT(ItemsChanged())));
    TryAttachToScrollViewer();
}

void EvenScrollingBehavior::OnDetaching() {
    _dt.Stop();
    // This connection is not handed to Track, so it is dropped by hand.
    disconnect(_keyDown);
    _scrollViewer = nullptr;
    _list = nullptr;
}

void EvenScrollingBehavior::TryAttachToScrollViewer() {
    // Once a viewer is found, later loaded events stop here, which keeps the key handler from
    // being connected twice.
    if (_scrollViewer || !_list) {
        return;
    }
    _scrollViewer = platform::xaml::ScrollViewer::For(VisualTreeUtility::ScrollViewerOf(_list->View()));
    if (!_scrollViewer) {
        return;
    }
    // Scrolling is ours alone: the list must not also bring its current or focused item into view.
    _scrollViewer->SetScrollsToFocus(false);
    QQuickItem* view = _scrollViewer->Element();
    if (view->metaObject()->indexOfProperty("highlightFollowsCurrentItem") >= 0) {
        view->setProperty("highlightFollowsCurrentItem", false);
        view->setProperty("highlightRangeMode", 0);
    }
    if (_bigJumpItems > 0) {
        _keyDown =
            connect(platform::xaml::RoutedEvents::For(view), &platform::xaml::RoutedEvents::keyDown, this,
                    [this](KeyRoutedEventArgs* e) {
                        const VirtualKey key = e->OriginalKey();
                        if (key != VirtualKey::GamepadLeftTrigger && key != VirtualKey::GamepadRightTrigger) {
                            return;
                        }
                        // The triggers are consumed even when nothing is selected.
                        e->SetHandled(true);
                        if (_list && _list->SelectedIndex() >= 0) {
                            _list->SetSelectedIndex(LayoutMaths::BigJumpIndex(
                                _list->SelectedIndex(), _list->Count(), _bigJumpItems,
                                key == VirtualKey::GamepadLeftTrigger));
                        }
                    });
    }
}

void EvenScrollingBehavior::ItemsChanged() {
    _scrolledOnceAlready = false;
}

void EvenScrollingBehavior::SelectorSelectionChanged() {
    if (!_scrollViewer || !_list) {
        return;
    }
    // Brings the layout up to date before the offset and viewport height are read for the
    // calculation.
    _scrollViewer->UpdateLayout();
    const int index = _list->SelectedIndex();
    // Only an index above 0 uses up the first scroll. If the selection is 0 after the items change
    // and then becomes 5, it is the move to 5 that counts as first.
    const bool first = !_scrolledOnceAlready && index > 0;
    if (first) {
        _scrolledOnceAlready = true;
    }
    ScrollTo(LayoutMaths::EvenScrollTarget(index, _itemHeight, _scrollViewer->VerticalOffset(),
                                           _scrollViewer->ViewportHeight(), first, _lastSelectedIndex));
    _lastSelectedIndex = index;
}

void EvenScrollingBehavior::ScrollTo(double target) {
    // Ends the watch on any earlier target; a new one starts only if the view is not already at
    // the new offset.
    _dt.Stop();
    _scrollViewer->ChangeView(std::nullopt, target);
    if (_scrollViewer->VerticalOffset() == target) {
        return;
    }
    _desiredVerticalOffset = target;
    // Seeded with the target so that the first tick cannot take the view for stalled. With the
    // view stuck at 0 and a target of 300, tick 1 records 0, and tick 2 sees 0 again and repeats
    // the request.
    _lastVerticalOFfset = target;
    _ctr = 0;
    _nudgeCtr = 0;
    _dt.Start();
}

void EvenScrollingBehavior::TickC() {
    ++_ctr;
    if (!_scrollViewer) {
        _dt.Stop();
        return;
    }
    // The counter has already been raised, so tick 101 stops the timer, yet the check below still
    // runs that last time.
    if (_ctr > kMaxTicks) {
        _dt.Stop();
    }
    const double offset = _scrollViewer->VerticalOffset();
    // The nudge counter allows a single repeat for each ScrollTo, so a view that cannot reach the
    // target is not asked on every tick.
    if (_nudgeCtr == 0 && offset != _desiredVerticalOffset && offset == _lastVerticalOFfset) {
        ++_nudgeCtr;
        _scrollViewer->ChangeView(std::nullopt, _desiredVerticalOffset);
    } else {
        _lastVerticalOFfset = offset;
        if (offset == _desiredVerticalOffset) {
            _dt.Stop();
        }
    }
}

}  // namespace rewinda::uikit
