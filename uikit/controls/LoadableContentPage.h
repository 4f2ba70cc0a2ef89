/*
 * Declares the state a list page's template binds to: a title item, a loading flag, a highlight
 * colour and two flags that hide parts. Values arrive through the setters and reach the template
 * through the change signals.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace rewinda::uikit {

// A list page's frame: a title area, a divider, a loading flag and the content; its template
// (LoadableContentPage.qml) uses the properties, the control has no behaviour of its own.
class LoadableContentPage : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadableContentPageBase)
    Q_PROPERTY(QQuickItem* titleContent READ TitleContent WRITE SetTitleContent NOTIFY titleContentChanged)
    Q_PROPERTY(bool isLoading READ IsLoading WRITE SetIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QColor highlightBrush READ HighlightBrush WRITE SetHighlightBrush NOTIFY highlightBrushChanged)
    Q_PROPERTY(bool isHideDivider READ IsHideDivider WRITE SetIsHideDivider NOTIFY isHideDividerChanged)
    Q_PROPERTY(bool isHideSlice READ IsHideSlice WRITE SetIsHideSlice NOTIFY isHideSliceChanged)

public:
    explicit LoadableContentPage(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QQuickItem* TitleContent() const { return _titleContent; }
    void SetTitleContent(QQuickItem* item);
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool value);
    QColor HighlightBrush() const { return _highlightBrush; }
    void SetHighlightBrush(const QColor& colour);
    bool IsHideDivider() const { return _isHideDivider; }
    void SetIsHideDivider(bool value);
    bool IsHideSlice() const { return _isHideSlice; }
    void SetIsHideSlice(bool value);

signals:
    // Qt signals are public members, which lets the free helper in the implementation emit them
    // through a member pointer.
    void titleContentChanged();
    void isLoadingChanged();
    void highlightBrushChanged();
    void isHideDividerChanged();
    void isHideSliceChanged();

private:
    // A guarded reference, not ownership: it reads as null once the title item is destroyed.
    QPointer<QQuickItem> _titleContent;
    bool _isLoading = false;
    // A default QColor is invalid, so the property holds no usable colour until one is set.
    QColor _highlightBrush;
    // Starts true, unlike the other flags, so a page that wants the divider has to set the
    // property to false.
    bool _isHideDivider = true;
    bool _isHideSlice = false;
};

}  // namespace rewinda::uikit
