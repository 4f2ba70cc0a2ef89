#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/ScrollViewer.h"
#include "shell/viewmodels/DelegateCommandEx.h"

namespace rewinda::uikit {

// Two buttons that page a scroll viewer (a Flickable, ListView or GridView) up and down by nine tenths
// of its height; each is enabled only while there is something to scroll to that way. The layout is
// ScrollViewPager.qml; its buttons are the parts "T_UpButton" and "T_DownButton", whose command is set
// here.
class ScrollViewPager : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewPagerBase)
    Q_PROPERTY(
        QQuickItem* scrollViewer READ ScrollViewerElement WRITE SetScrollViewer NOTIFY scrollViewerChanged)
    Q_PROPERTY(QObject* upCommand READ UpCommand CONSTANT)
    Q_PROPERTY(QObject* downCommand READ DownCommand CONSTANT)

public:
    static constexpr auto UpButtonName = "T_UpButton";
    static constexpr auto DownButtonName = "T_DownButton";

    explicit ScrollViewPager(QQuickItem* parent = nullptr);

    QQuickItem* ScrollViewerElement() const { return _element; }
    void SetScrollViewer(QQuickItem* element);
    shell::DelegateCommandEx* UpCommand() const { return _upCommand; }
    shell::DelegateCommandEx* DownCommand() const { return _downCommand; }

    void PageUp() { Scroll(-0.9); }
    void PageDown() { Scroll(0.9); }
    void UpdateCommandStatus();

signals:
    void scrollViewerChanged();

protected:
    void componentComplete() override;

private:
    void OnApplyTemplate();
    void Scroll(double fraction);

    QPointer<QQuickItem> _element;
    QPointer<platform::xaml::ScrollViewer> _scrollViewer;
    shell::DelegateCommandEx* _upCommand;
    shell::DelegateCommandEx* _downCommand;
    QMetaObject::Connection _metrics;
    QList<QPointer<QQuickItem>> _wired;
};

}  // namespace rewinda::uikit
