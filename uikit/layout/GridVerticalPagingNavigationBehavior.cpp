/*
 * Moves a grid's selection by a page when a trigger is pressed with focus in the grid. The key
 * handler sits on the scroll viewer, found at attach or on loaded, and passes the key to
 * HandleTrigger. That measures the page from the selected container, lets LayoutMaths choose the
 * index, then selects it and scrolls to it. Paging down also consults VisibleItems for what is on
 * screen.
 */
#include "uikit/layout/GridVerticalPagingNavigationBehavior.h"

#include <QQuickWindow>
#include <cmath>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/RoutedEvents.h"
#include "uikit/layout/LayoutMaths.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::KeyRoutedEventArgs;
using platform::xaml::VirtualKey;

void GridVerticalPagingNavigationBehavior::OnAttached() {
    _list = platform::xaml::ListViewBase::For(AssociatedObject());
    if (!_list) {
        return;
    }
    Track(connect(platform::xaml::Lifecycle::For(_list->View()), &platform::xaml::Lifecycle::loaded, this,
                  &GridVerticalPagingNavigationBehavior::TryAttachToScrollViewer));
    TryAttachToScrollViewer();
}

void GridVerticalPagingNavigationBehavior::OnDetaching() {
    // Track does not know this connection, so it is cut here. Clearing the viewer matters too:
    // TryAttachToScrollViewer returns early while one is set.
    disconnect(_keyDown);
    _scrollViewer = nullptr;
    _list = nullptr;
}

void GridVerticalPagingNavigationBehavior::TryAttachToScrollViewer() {
    if (_scrollViewer || !_list) {
        return;
    }
    _scrollViewer = VisualTreeUtility::ScrollViewerOf(_list->View());
    if (!_scrollViewer) {
        return;
    }
    _keyDown =
        connect(platform::xaml::RoutedEvents::For(_scrollViewer), &platform::xaml::RoutedEvents::keyDown,
                this, [this](KeyRoutedEventArgs* e) {
                    QQuickItem* view = _list ? _list->View() : nullptr;
                    QQuickItem* focused =
                        platform::xaml::FocusManager::GetFocusedElement(view ? view->window() : nullptr);
                    // Keys can reach the scroll viewer from items outside the grid, so the focused
                    // item must be the view itself or lie inside it.
                    if (view == nullptr || (focused != view && !VisualTreeUtility::IsChild(focused, view))) {
                        return;
                    }
                    // A false result leaves the key unhandled, so other handlers can still use it.
                    e->SetHandled(HandleTrigger(e->OriginalKey()));
                });
}

std::pair<double, int> GridVerticalPagingNavigationBehavior::RowsAndColumns() const {
    QQuickItem* view = _list ? _list->View() : nullptr;
    QQuickItem* container = _list ? _list->ContainerFromIndex(_list->SelectedIndex()) : nullptr;
    // Guards the divisions below. The pair of zeros tells HandleTrigger that no page can be
    // measured.
    if (container == nullptr || view->width() < 1 || container->width() <= 0 || container->height() <= 0) {
        return {0, 0};
    }
    // The selected container stands for all of them, so they are taken to be equal in size. A 1000
    // by 700 view with 300 by 200 containers gives 3.5 rows and 3 columns.
    return {view->height() / container->height(), int(std::trunc(view->width() / container->width()))};
}

QVector<OnscreenElementDetails> GridVerticalPagingNavigationBehavior::VisibleItems() const {
    QVector<OnscreenElementDetails> details;
    QQuickItem* view = _list ? _list->View() : nullptr;
    if (view == nullptr) {
        return details;
    }
    // The visible area is the nearest frame's (the page's), else the window's.
    QQuickItem* area = VisualTreeUtility::FindAncestor(view, "rewinda::platform::xaml::Frame");
    if (area == nullptr && view->window() != nullptr) {
        area = view->window()->contentItem();
    }
    if (area == nullptr) {
        return details;
    }
    const QRectF visible(0, 0, area->width(), area->height());
    for (int i = 0; i < _list->Count(); ++i) {
        QQuickItem* container = _list->ContainerFromIndex(i);
        if (container == nullptr || !container->isVisible()) {
            continue;
        }
        // Mapped into the area's own coordinates, where the visible rectangle starts at 0, 0.
        const QRectF bounds =
            container->mapRectToItem(area, QRectF(0, 0, container->width(), container->height()));
        const bool topLeft = visible.contains(bounds.topLeft());
        const bool bottomRight = visible.contains(bounds.bottomRight());
        // One corner inside counts as visible, both as fully visible. In an area 1080 high, a
        // container from y = 1000 to 1200 has only its top left corner inside, so it is partly
        // visible.
        details.append({container, topLeft || bottomRight, topLeft && bottomRight, bounds});
    }
    return details;
}

bool GridVerticalPagingNavigationBehavior::HandleTrigger(VirtualKey key) {
    if ((key != VirtualKey::GamepadRightTrigger && key != VirtualKey::GamepadLeftTrigger) || !_list ||
        _list->Count() <= 1) {
        return false;
    }
    const auto [rows, columns] = RowsAndColumns();
    // Also catches the zeros returned when there is no selected container to measure.
    if (rows < 1 || columns < 1) {
        return false;
    }
    const int selected = _list->SelectedIndex();
    if (key == VirtualKey::GamepadRightTrigger) {
        // Taken once, before the selection moves, so each index LayoutMaths asks about is judged
        // against the same state of the screen.
        const QVector<OnscreenElementDetails> onScreen = VisibleItems();
        // The callback has three answers: true for a fully visible container, false for one that
        // is listed but not fully visible, and no value for an index without a listed container.
        const int index = LayoutMaths::PageDownIndex(
            selected, _list->Count(), rows, columns, [&](int i) -> std::optional<bool> {
                QQuickItem* container = _list->ContainerFromIndex(i);
                for (const auto& entry : onScreen) {
                    if (entry.Item == container && container != nullptr) {
                        return entry.FullyVisible;
                    }
                }
                return std::nullopt;
            });
        _list->SetSelectedIndex(index);
        // Leading alignment puts the chosen item at the start of the view, while paging up uses
        // the default alignment.
        _list->ScrollIntoView(index, platform::xaml::ScrollIntoViewAlignment::Leading);
        return true;
    }
    const std::optional<int> index = LayoutMaths::PageUpIndex(selected, rows, columns);
    // No value means there is nowhere to page up to; selection and scroll position stay as they
    // are.
    if (!index) {
        return false;
    }
    _list->SetSelectedIndex(*index);
    _list->ScrollIntoView(*index);
    return true;
}

}  // namespace rewinda::uikit
