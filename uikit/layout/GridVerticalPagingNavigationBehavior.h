#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QPointer>
#include <QVector>

#include "OnscreenElementDetails.h"
#include "platform/xaml/Behavior.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/ListViewBase.h"

namespace rewinda::uikit {

// Inside a GridView: the controller's right trigger pages down and the left trigger pages up, in whole
// rows, while focus is in the grid. Page down stops on the first row that is on screen but only partly
// visible and brings that row to the top; a trigger that cannot move the selection is left unhandled.
class GridVerticalPagingNavigationBehavior : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GridVerticalPagingNavigationBehavior(QObject* parent = nullptr) : Behavior(parent) {}

    // What each container of the grid shows of itself (the ones that exist).
    QVector<OnscreenElementDetails> VisibleItems() const;
    // Rows (with their fraction) and whole columns the grid shows; both 0 without a selected container.
    std::pair<double, int> RowsAndColumns() const;
    bool HandleTrigger(platform::xaml::VirtualKey key);

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    void TryAttachToScrollViewer();

    QPointer<platform::xaml::ListViewBase> _list;
    QPointer<QQuickItem> _scrollViewer;
    QMetaObject::Connection _keyDown;
};

}  // namespace rewinda::uikit
