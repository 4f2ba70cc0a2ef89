/*
 * Ties the two named buttons to the up and down commands, and the commands to the scroll viewer
 * found for the chosen element. A click runs a command, which scrolls by a fraction of the
 * viewport. Every metrics change then decides afresh which commands are enabled, and the buttons
 * copy that state. Wiring waits until the component is complete and runs again when the element
 * changes.
 */
#include "uikit/layout/ScrollViewPager.h"

#include "uikit/layout/LayoutMaths.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

ScrollViewPager::ScrollViewPager(QQuickItem* parent)
    : QQuickItem(parent),
      _upCommand(new shell::DelegateCommandEx([this] { PageUp(); }, this)),
      _downCommand(new shell::DelegateCommandEx([this] { PageDown(); }, this)) {}

void ScrollViewPager::componentComplete() {
    QQuickItem::componentComplete();
    OnApplyTemplate();
}

void ScrollViewPager::SetScrollViewer(QQuickItem* element) {
    if (_element == element) {
        return;
    }
    _element = element;
    emit scrollViewerChanged();
    // Before completion the work is left to componentComplete, as the named buttons may not exist
    // yet.
    if (isComponentComplete()) {
        OnApplyTemplate();
    }
}

void ScrollViewPager::OnApplyTemplate() {
    // Without this, a viewer that has been replaced would go on triggering UpdateCommandStatus.
    disconnect(_metrics);
    _scrollViewer = platform::xaml::ScrollViewer::For(_element);
    if (!_scrollViewer) {
        UpdateCommandStatus();
        return;
    }
    for (const auto& [name, command] :
         {std::pair{UpButtonName, _upCommand}, std::pair{DownButtonName, _downCommand}}) {
        QQuickItem* button = VisualTreeUtility::FindNamed(this, QString::fromLatin1(name));
        // This method runs again for a new element while the buttons stay the same. A second
        // clicked connection would scroll twice for one click, so buttons already wired are
        // skipped.
        if (button == nullptr || _wired.contains(button)) {
            continue;
        }
        _wired.append(button);
        connect(button, SIGNAL(clicked()), command, SLOT(Execute()));
        const auto follow = [button, command] { button->setEnabled(command->IsEnabled()); };
        connect(command, &shell::DelegateCommandEx::canExecuteChanged, button, follow);
        // The signal reports later changes only, so the present state is copied once here.
        follow();
    }
    // Size, offset and extent changes all arrive as one metrics notification.
    _metrics = connect(_scrollViewer, &platform::xaml::ScrollViewer::metricsChanged, this,
                       &ScrollViewPager::UpdateCommandStatus);
    UpdateCommandStatus();
}

void ScrollViewPager::Scroll(double fraction) {
    if (!_scrollViewer) {
        return;
    }
    // At offset 1000 with a viewport of 800, paging down asks for 1720 and paging up for 280. The
    // target is not clamped here: paging up from 100 asks for -620.
    _scrollViewer->ChangeView(
        std::nullopt,
        LayoutMaths::PageTarget(_scrollViewer->VerticalOffset(), _scrollViewer->ViewportHeight(), fraction));
    UpdateCommandStatus();
}

void ScrollViewPager::UpdateCommandStatus() {
    if (!_scrollViewer) {
        _upCommand->SetIsEnabled(false);
        _downCommand->SetIsEnabled(false);
        return;
    }
    _upCommand->SetIsEnabled(LayoutMaths::CanPageUp(_scrollViewer->VerticalOffset()));
    _downCommand->SetIsEnabled(LayoutMaths::CanPageDown(
        _scrollViewer->VerticalOffset(), _scrollViewer->ViewportHeight(), _scrollViewer->ExtentHeight()));
}

}  // namespace rewinda::uikit
