#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <optional>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// The scroll-viewer view of a Flickable (also ListView and GridView), attached in QML as ScrollViewer.* and
// in C++ through ScrollViewer::For(flickable). Offsets count from the content's origin; scrollable sizes
// are extent minus viewport, never below 0. A computed scroll-bar visibility is Visible for the setting
// Visible, or for Auto when there is something to scroll, and Collapsed otherwise. Every metric notifies
// through metricsChanged; offsets also through viewChanged.
class ScrollViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScrollViewer is an attached type")
    QML_ATTACHED(ScrollViewer)
    Q_PROPERTY(double horizontalOffset READ HorizontalOffset NOTIFY metricsChanged)
    Q_PROPERTY(double verticalOffset READ VerticalOffset NOTIFY metricsChanged)
    Q_PROPERTY(double extentWidth READ ExtentWidth NOTIFY metricsChanged)
    Q_PROPERTY(double extentHeight READ ExtentHeight NOTIFY metricsChanged)
    Q_PROPERTY(double viewportWidth READ ViewportWidth NOTIFY metricsChanged)
    Q_PROPERTY(double viewportHeight READ ViewportHeight NOTIFY metricsChanged)
    Q_PROPERTY(double scrollableWidth READ ScrollableWidth NOTIFY metricsChanged)
    Q_PROPERTY(double scrollableHeight READ ScrollableHeight NOTIFY metricsChanged)
    Q_PROPERTY(rewinda::platform::xaml::ScrollBarVisibility horizontalScrollBarVisibility READ
                   HorizontalScrollBarVisibility WRITE SetHorizontalScrollBarVisibility NOTIFY metricsChanged)
    Q_PROPERTY(rewinda::platform::xaml::ScrollBarVisibility verticalScrollBarVisibility READ
                   VerticalScrollBarVisibility WRITE SetVerticalScrollBarVisibility NOTIFY metricsChanged)
    Q_PROPERTY(rewinda::platform::xaml::Visibility computedHorizontalScrollBarVisibility READ
                   ComputedHorizontalScrollBarVisibility NOTIFY metricsChanged)
    Q_PROPERTY(rewinda::platform::xaml::Visibility computedVerticalScrollBarVisibility READ
                   ComputedVerticalScrollBarVisibility NOTIFY metricsChanged)
    Q_PROPERTY(QVariant tag READ Tag WRITE SetTag NOTIFY tagChanged)

public:
    explicit ScrollViewer(QObject* element);

    static ScrollViewer* qmlAttachedProperties(QObject* object);
    // The scroll viewer of `element`; nullptr unless it is a Flickable.
    static ScrollViewer* For(QObject* element);
    static bool IsScrollViewer(const QObject* element);

    QQuickItem* Element() const { return _flickable; }
    double HorizontalOffset() const;
    double VerticalOffset() const;
    double ExtentWidth() const;
    double ExtentHeight() const;
    double ViewportWidth() const;
    double ViewportHeight() const;
    double ScrollableWidth() const;
    double ScrollableHeight() const;
    xaml::ScrollBarVisibility HorizontalScrollBarVisibility() const { return _horizontal; }
    xaml::ScrollBarVisibility VerticalScrollBarVisibility() const { return _vertical; }
    void SetHorizontalScrollBarVisibility(xaml::ScrollBarVisibility visibility);
    void SetVerticalScrollBarVisibility(xaml::ScrollBarVisibility visibility);
    Visibility ComputedHorizontalScrollBarVisibility() const;
    Visibility ComputedVerticalScrollBarVisibility() const;
    QVariant Tag() const { return _tag; }
    void SetTag(const QVariant& tag);

    // Asks for new offsets (absent: unchanged), clamped to the scrollable range. Applied after the current
    // event, as the platform does; true when the request was taken.
    bool ChangeView(std::optional<double> horizontalOffset, std::optional<double> verticalOffset,
                    std::optional<double> zoomFactor = std::nullopt, bool disableAnimation = false);
    // Brings a list's layout up to date now.
    void UpdateLayout();
    // Scrolls every scroll viewer around `element`, innermost first, by as little as shows it whole (or its
    // leading edge, when it is larger than the viewport). At once, so that each outer viewer sees where the
    // inner ones put it. A viewer that scrolls itself is left alone, and the outer ones show it instead.
    static void BringIntoView(QQuickItem* element);
    // False for a viewer whose behaviour alone decides its offsets from where the view was.
    bool ScrollsToFocus() const { return _scrollsToFocus; }
    void SetScrollsToFocus(bool value) { _scrollsToFocus = value; }

signals:
    void metricsChanged();
    void viewChanged();
    void tagChanged();

private:
    double Read(const char* name) const;

    QPointer<QQuickItem> _flickable;
    xaml::ScrollBarVisibility _horizontal = xaml::ScrollBarVisibility::Auto;
    xaml::ScrollBarVisibility _vertical = xaml::ScrollBarVisibility::Auto;
    QVariant _tag;
    bool _scrollsToFocus = true;
};

}  // namespace rewinda::platform::xaml
