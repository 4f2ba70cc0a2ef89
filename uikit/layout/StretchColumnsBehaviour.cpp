/*
 * Works in two stages: the window's width picks the minimum item width, and the grid's width
 * together with that minimum gives the cell width. Attaching must run them in this order, because
 * sizing reads _minimumItemWidth. A later window resize updates only the minimum, which reaches
 * the cells at the next change of the grid's width.
 */
#include "uikit/layout/StretchColumnsBehaviour.h"

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/Exception.h"
#include "platform/xaml/AppWindow.h"
#include "uikit/layout/LayoutMaths.h"

namespace rewinda::uikit {

using platform::xaml::AppWindow;

void StretchColumnsBehaviour::OnAttached() {
    auto* grid = qobject_cast<QQuickItem*>(AssociatedObject());
    if (grid == nullptr) {
        return;
    }
    AppWindow* window = AppWindow::Current();
    // Without a window the grid's own width stands in when the band is chosen.
    SetColumnSizing(window ? window->Bounds().width() : grid->width());
    Track(connect(grid, &QQuickItem::widthChanged, this, &StretchColumnsBehaviour::SizeGrid));
    if (window != nullptr) {
        // The window never keeps the behaviour alive: the connection goes with the behaviour.
        Track(connect(window, &AppWindow::sizeChanged, this,
                      [this](QSizeF size) { SetColumnSizing(size.width()); }));
    }
    SizeGrid();
}

// The old value is passed in because a fixed column count, off the console, returns it unchanged.
// It can then stay at 0, which StretchedItemWidth does not read for a fixed count.
void StretchColumnsBehaviour::SetColumnSizing(double windowWidth) {
    _minimumItemWidth = LayoutMaths::MinimumItemWidth(data::DeviceFamily::Current()->IsXbox(),
                                                      _numberOfColumns, windowWidth, _minimumItemWidth);
}

void StretchColumnsBehaviour::SizeGrid() {
    auto* grid = qobject_cast<QQuickItem*>(AssociatedObject());
    // A GridView is its own wrap grid here.
    if (grid != nullptr && grid->inherits("QQuickGridView")) {
        SetItemsWrapGridSizing(grid, grid);
    }
}

void StretchColumnsBehaviour::SetItemsWrapGridSizing(QQuickItem* itemsControl, QQuickItem* itemsPanel) {
    if (itemsControl == nullptr) {
        throw data::ArgumentException(QStringLiteral("itemsControl must not be null"),
                                      QStringLiteral("itemsControl"));
    }
    if (itemsPanel == nullptr) {
        throw data::ArgumentException(QStringLiteral("itemsPanel must not be null"),
                                      QStringLiteral("itemsPanel"));
    }
    // Such a grid receives the bare minimum and its cellWidth is not touched. Where the property
    // does not exist the flag has no effect and the cells are sized below.
    if (_uwpAdaptiveGrid && itemsControl->metaObject()->indexOfProperty("desiredWidth") >= 0) {
        itemsControl->setProperty("desiredWidth", _minimumItemWidth);
        return;
    }
    // On a panel of 1200, five fixed columns give 240 each; with no fixed count and a minimum of
    // 228, five columns fit as well, but the cells become 239.
    itemsPanel->setProperty(
        "cellWidth", LayoutMaths::StretchedItemWidth(itemsPanel->width(), _numberOfColumns, _useMinSizing,
                                                     _minimumItemWidth));
}

}  // namespace rewinda::uikit
