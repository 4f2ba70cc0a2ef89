/*
 * Presents the string-named properties of a Flickable as offsets, extents and viewport sizes, and
 * scrolls it by writing contentX and contentY. No geometry is cached: each getter reads the item
 * when called, and the item's own change signals are forwarded so that bindings read again. There
 * are two ways to scroll: ChangeView queues its writes through UiThread::Post, while BringIntoView
 * writes at once for each viewer it passes. Both clamp in offset terms and add the origin back
 * before writing.
 */
#include "platform/xaml/ScrollViewer.h"

#include <algorithm>

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::platform::xaml {

// For an element that is not a Flickable, nothing is connected and _flickable stays null; the
// metrics then read 0 and ChangeView returns false.
ScrollViewer::ScrollViewer(QObject* element) : QObject(element) {
    if (!IsScrollViewer(element)) {
        return;
    }
    _flickable = static_cast<QQuickItem*>(element);
    // Size changes alter extents and scrollable ranges but not the offsets, so they raise
    // metricsChanged alone. The connections go by signal name, which needs no Flickable header.
    for (const char* signal : {SIGNAL(contentWidthChanged()), SIGNAL(contentHeightChanged()),
                               SIGNAL(widthChanged()), SIGNAL(heightChanged())}) {
        connect(_flickable, signal, this, SIGNAL(metricsChanged()));
    }
    // An origin change moves the offset even when contentX stays put: with contentX 120, an origin
    // going from 0 to -40 turns offset 120 into 160. So it counts as a view change too.
    for (const char* signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged()), SIGNAL(originXChanged()),
                               SIGNAL(originYChanged())}) {
        connect(_flickable, signal, this, SIGNAL(metricsChanged()));
        connect(_flickable, signal, this, SIGNAL(viewChanged()));
    }
}

// Unlike For, this does not test the type, so QML that attaches to another kind of item gets an
// object whose metrics read 0 rather than null.
ScrollViewer* ScrollViewer::qmlAttachedProperties(QObject* object) {
    return AttachedProperties::Get<ScrollViewer>(object, true);
}

ScrollViewer* ScrollViewer::For(QObject* element) {
    return IsScrollViewer(element) ? AttachedProperties::Get<ScrollViewer>(element, true) : nullptr;
}

// Compares class names up the inheritance chain, so ListView and GridView pass as well. The casts
// to QQuickItem rely on this test.
bool ScrollViewer::IsScrollViewer(const QObject* element) {
    return element != nullptr && element->inherits("QQuickFlickable");
}

// The QPointer turns null once the item is destroyed, so late reads give 0. A property the item
// lacks also reads as 0.
double ScrollViewer::Read(const char* name) const {
    return _flickable ? _flickable->property(name).toDouble() : 0;
}

// The origin of a list's content need not be 0: contentX -30 with originX -50 is offset 20.
double ScrollViewer::HorizontalOffset() const {
    return Read("contentX") - Read("originX");
}
double ScrollViewer::VerticalOffset() const {
    return Read("contentY") - Read("originY");
}
double ScrollViewer::ExtentWidth() const {
    return Read("contentWidth");
}
double ScrollViewer::ExtentHeight() const {
    return Read("contentHeight");
}
double ScrollViewer::ViewportWidth() const {
    return _flickable ? _flickable->width() : 0;
}
double ScrollViewer::ViewportHeight() const {
    return _flickable ? _flickable->height() : 0;
}
// An extent of 500 in a viewport of 800 gives 0, not -300. std::clamp needs an upper bound no
// lower than its lower one, and the callers that clamp to 0 and this value rely on that.
double ScrollViewer::ScrollableWidth() const {
    return std::max(0.0, ExtentWidth() - ViewportWidth());
}
double ScrollViewer::ScrollableHeight() const {
    return std::max(0.0, ExtentHeight() - ViewportHeight());
}

namespace {

Visibility Computed(ScrollBarVisibility setting, double scrollable) {
    if (setting == ScrollBarVisibility::Visible || (setting == ScrollBarVisibility::Auto && scrollable > 0)) {
        return Visibility::Visible;
    }
    return Visibility::Collapsed;
}

}  // namespace

Visibility ScrollViewer::ComputedHorizontalScrollBarVisibility() const {
    return Computed(_horizontal, ScrollableWidth());
}

Visibility ScrollViewer::ComputedVerticalScrollBarVisibility() const {
    return Computed(_vertical, ScrollableHeight());
}

// The computed visibility derives from this setting and shares its notify signal, so
// metricsChanged is what makes bindings to it update.
void ScrollViewer::SetHorizontalScrollBarVisibility(xaml::ScrollBarVisibility visibility) {
    if (_horizontal != visibility) {
        _horizontal = visibility;
        emit metricsChanged();
    }
}

void ScrollViewer::SetVerticalScrollBarVisibility(xaml::ScrollBarVisibility visibility) {
    if (_vertical != visibility) {
        _vertical = visibility;
        emit metricsChanged();
    }
}

void ScrollViewer::SetTag(const QVariant& tag) {
    if (_tag != tag) {
        _tag = tag;
        emit tagChanged();
    }
}

// The zoom factor and the animation flag are ignored. A result of true means only that the request
// was queued, not that the offset will differ.
bool ScrollViewer::ChangeView(std::optional<double> horizontalOffset, std::optional<double> verticalOffset,
                              std::optional<double>, bool) {
    if (!_flickable) {
        return false;
    }
    // The viewer or its item may be destroyed before the queued work runs, hence the QPointer
    // capture and the second check inside.
    UiThread::Post([self = QPointer<ScrollViewer>(this), horizontalOffset, verticalOffset]() {
        if (!self || !self->_flickable) {
            return;
        }
        // Clamping uses the range at the time the work runs, so layout changes since the call
        // count. A request for 900 with extent 1000 and viewport 300 becomes 700; with originX
        // -50, contentX is set to 650.
        if (horizontalOffset) {
            const double x = std::clamp(*horizontalOffset, 0.0, self->ScrollableWidth());
            self->_flickable->setProperty("contentX", self->Read("originX") + x);
        }
        if (verticalOffset) {
            const double y = std::clamp(*verticalOffset, 0.0, self->ScrollableHeight());
            self->_flickable->setProperty("contentY", self->Read("originY") + y);
        }
    });
    return true;
}

void ScrollViewer::UpdateLayout() {
    // ListView and GridView have forceLayout, a plain Flickable does not; looking it up first
    // avoids a failed invocation.
    if (_flickable && _flickable->metaObject()->indexOfMethod("forceLayout()") >= 0) {
        QMetaObject::invokeMethod(_flickable, "forceLayout");
    }
}

namespace {

// The offset that shows [start, end) within [0, viewport) after moving by as little as possible; the
// leading edge wins when the span does not fit.
double Shift(double start, double end, double viewport) {
    // In a viewport of 300, a span from -20 to 60 gives -20, one from 250 to 330 gives 30, and one
    // from 50 to 450 is too long and gives 50, which puts its start at the edge. A span already in
    // view gives 0.
    if (start < 0 || end - start > viewport) {
        return start;
    }
    return end > viewport ? end - viewport : 0;
}

}  // namespace

void ScrollViewer::BringIntoView(QQuickItem* element) {
    if (element == nullptr) {
        return;
    }
    // The walk starts at the parent, so a Flickable passed as the element is not scrolled itself.
    // It follows visual parents only; logical parents set through VisualTreeHelper play no part.
    for (QQuickItem* ancestor = element->parentItem(); ancestor != nullptr;
         ancestor = ancestor->parentItem()) {
        if (!IsScrollViewer(ancestor)) {
            continue;
        }
        // Only what lies in the content scrolls; the viewer's own decorations do not.
        const auto* content = ancestor->property("contentItem").value<QQuickItem*>();
        if (content == nullptr || !content->isAncestorOf(element)) {
            continue;
        }
        ScrollViewer* viewer = For(ancestor);
        if (!viewer->ScrollsToFocus()) {
            // From here on the outer viewers aim at this whole viewer, since where the element
            // ends up inside it is not decided here.
            element = ancestor;
            continue;
        }
        // Not laid out yet (focus set while a page is built): an offset chosen now would stay once it is.
        if (viewer->ViewportWidth() <= 0 || viewer->ViewportHeight() <= 0) {
            continue;
        }
        // The rectangle is in the viewer's own coordinates, where 0 is the viewport's edge and the
        // current scroll position is already included. The shifts are therefore relative to the
        // current offset.
        const QRectF shown = element->mapRectToItem(ancestor, element->boundingRect());
        const double dx = Shift(shown.left(), shown.right(), viewer->ViewportWidth());
        const double dy = Shift(shown.top(), shown.bottom(), viewer->ViewportHeight());
        // Skipping a zero shift matters: the clamped write would otherwise pull back a view that
        // is dragged past its end, even though the element is in view. With offset 100, shift 30
        // and range 120, the new offset is 120.
        if (dx != 0) {
            const double x = std::clamp(viewer->HorizontalOffset() + dx, 0.0, viewer->ScrollableWidth());
            ancestor->setProperty("contentX", viewer->Read("originX") + x);
        }
        if (dy != 0) {
            const double y = std::clamp(viewer->VerticalOffset() + dy, 0.0, viewer->ScrollableHeight());
            ancestor->setProperty("contentY", viewer->Read("originY") + y);
        }
    }
}

}  // namespace rewinda::platform::xaml
