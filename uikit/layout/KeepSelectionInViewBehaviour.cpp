/*
 * Each selection change drops the running timer and starts a new one, whose ticks scroll to the
 * index read at that moment. Detaching drops the timer and the list together, so no tick outlives
 * the attachment.
 */
#include "uikit/layout/KeepSelectionInViewBehaviour.h"

#include "platform/xaml/ScrollViewer.h"

namespace rewinda::uikit {

void KeepSelectionInViewBehaviour::OnAttached() {
    _list = platform::xaml::ListViewBase::For(AssociatedObject());
    if (_list) {
        Track(connect(_list, &platform::xaml::ListViewBase::selectionChanged, this,
                      &KeepSelectionInViewBehaviour::OnSelectionChanged));
    }
}

void KeepSelectionInViewBehaviour::OnDetaching() {
    _timer.reset();
    _list = nullptr;
}

void KeepSelectionInViewBehaviour::OnSelectionChanged() {
    // The reset comes before the check, so clearing the selection also ends the scrolling still
    // running for the old item.
    _timer.reset();
    if (!_list || _list->SelectedIndex() < 0) {
        return;
    }
    if (auto* viewer = platform::xaml::ScrollViewer::For(_list->View())) {
        viewer->UpdateLayout();
    }
    const int target = _list->SelectedIndex();
    _ticks = 0;
    _timer = std::make_unique<platform::xaml::DispatcherTimer>();
    _timer->SetInterval(std::chrono::milliseconds(10));
    connect(_timer.get(), &platform::xaml::DispatcherTimer::tick, this, [this, target] {
        // The count is raised before it is compared: ticks 1 to 19 scroll, tick 20 only stops the
        // timer.
        if (++_ticks < kTicks) {
            if (_list) {
                _list->ScrollIntoView(target);
            }
        } else {
            _timer->Stop();
        }
    });
    _timer->Start();
}

}  // namespace rewinda::uikit
