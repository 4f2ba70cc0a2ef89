#include "platform/xaml/ScrollViewer.h"

#include <algorithm>

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::platform::xaml {

ScrollViewer::ScrollViewer(QObject* element) : QObject(element) {
    if (!IsScrollViewer(element)) {
        return;
    }
    _flickable = static_cast<QQuickItem*>(element);
    for (const char* signal : {SIGNAL(contentWidthChanged()), SIGNAL(contentHeightChanged()),
                               SIGNAL(widthChanged()), SIGNAL(heightChanged())}) {
        connect(_flickable, signal, this, SIGNAL(metricsChanged()));
    }
    for (const char* signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged()), SIGNAL(originXChanged()),
                               SIGNAL(originYChanged())}) {
        connect(_flickable, signal, this, SIGNAL(metricsChanged()));
        connect(_flickable, signal, this, SIGNAL(viewChanged()));
    }
}

ScrollViewer* ScrollViewer::qmlAttachedProperties(QObject* object) {
    return AttachedProperties::Get<ScrollViewer>(object, true);
}

ScrollViewer* ScrollViewer::For(QObject* element) {
    return IsScrollViewer(element) ? AttachedProperties::Get<ScrollViewer>(element, true) : nullptr;
}

bool ScrollViewer::IsScrollViewer(const QObject* element) {
    return element != nullptr && element->inherits("QQuickFlickable");
}

double ScrollViewer::Read(const char* name) const {
    return _flickable ? _flickable->property(name).toDouble() : 0;
}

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

bool ScrollViewer::ChangeView(std::optional<double> horizontalOffset, std::optional<double> verticalOffset,
                              std::optional<double>, bool) {
    if (!_flickable) {
        return false;
    }
    UiThread::Post([self = QPointer<ScrollViewer>(this), horizontalOffset, verticalOffset]() {
        if (!self || !self->_flickable) {
            return;
        }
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
    if (_flickable && _flickable->metaObject()->indexOfMethod("forceLayout()") >= 0) {
        QMetaObject::invokeMethod(_flickable, "forceLayout");
    }
}

}  // namespace rewinda::platform::xaml
