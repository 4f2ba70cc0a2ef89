#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

namespace rewinda::uikit {

// Where one item container of a grid lies on screen, in the coordinates of the visible area.
struct OnscreenElementDetails {
    QPointer<QQuickItem> Item;
    bool Visible = false;       // its top-left or its bottom-right corner is inside
    bool FullyVisible = false;  // both are
    QRectF Bounds;
};

}  // namespace rewinda::uikit
