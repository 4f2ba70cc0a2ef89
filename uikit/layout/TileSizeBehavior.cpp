/*
 * Takes the tile's width from the window's width alone, once on attaching and then from each size
 * the window reports.
 */
#include "uikit/layout/TileSizeBehavior.h"

#include <QQuickItem>

#include "platform/xaml/AppWindow.h"
#include "uikit/layout/LayoutMaths.h"

namespace rewinda::uikit {

using platform::xaml::AppWindow;

void TileSizeBehavior::OnAttached() {
    AppWindow* window = AppWindow::Current();
    // Without a window the tile keeps its width and no later resize is followed.
    if (window == nullptr) {
        return;
    }
    SetColumnSizing(window->Bounds().width());
    Track(connect(window, &AppWindow::sizeChanged, this,
                  [this](QSizeF size) { SetColumnSizing(size.width()); }));
}

// _isHomePage is read on each call, so changing it after attaching shows at the next resize.
void TileSizeBehavior::SetColumnSizing(double windowWidth) {
    if (auto* tile = qobject_cast<QQuickItem*>(AssociatedObject())) {
        tile->setWidth(LayoutMaths::TileWidth(_isHomePage, windowWidth));
    }
}

}  // namespace rewinda::uikit
