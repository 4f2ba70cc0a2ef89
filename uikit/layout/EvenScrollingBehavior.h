#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"
#include "platform/xaml/DispatcherTimer.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/ScrollViewer.h"

namespace rewinda::uikit {

// Inside a ListView of rows itemHeight tall: scrolls so that the selection moves in whole rows under a
// fixed top gap, and watches the scroll for a second (101 ticks of 10 ms), asking once more if the view
// has not moved towards the target. With bigJumpItems the controller's triggers jump that many items.
class EvenScrollingBehavior : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double itemHeight MEMBER _itemHeight NOTIFY settingsChanged)
    Q_PROPERTY(int bigJumpItems MEMBER _bigJumpItems NOTIFY settingsChanged)
    Q_PROPERTY(bool isXboxOnly MEMBER _isXboxOnly NOTIFY settingsChanged)

public:
    static constexpr int kMaxTicks = 100;

    explicit EvenScrollingBehavior(QObject* parent = nullptr);

    platform::xaml::ScrollViewer* AttachedScrollViewer() const { return _scrollViewer; }
    bool IsWatching() const { return _dt.IsEnabled(); }
    static double CalculateNudge() { return 49; }

signals:
    void settingsChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private slots:
    // New items: the next selection scrolls as if it were the first.
    void ItemsChanged();

private:
    void TryAttachToScrollViewer();
    void SelectorSelectionChanged();
    void ScrollTo(double target);
    void TickC();

    double _itemHeight = 100.0;
    int _bigJumpItems = 0;
    bool _isXboxOnly = false;
    QPointer<platform::xaml::ListViewBase> _list;
    QPointer<platform::xaml::ScrollViewer> _scrollViewer;
    QMetaObject::Connection _keyDown;
    bool _scrolledOnceAlready = false;
    platform::xaml::DispatcherTimer _dt;
    int _lastSelectedIndex = -1;
    double _desiredVerticalOffset = 0;
    double _lastVerticalOFfset = 0;
    int _ctr = 0;
    int _nudgeCtr = 0;
};

}  // namespace rewinda::uikit
