#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

class MenuListView;

// Declared in a list that carries a MenuListView: when a move to the right was refused because the content
// list (`focusTarget`) was still empty, focus moves right once that list receives its first items, provided
// focus is still in the menu.
class NavigateRightWhenDataLoadedBehavior : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* focusTarget READ FocusTarget WRITE SetFocusTarget NOTIFY focusTargetChanged)

public:
    using Behavior::Behavior;

    QQuickItem* FocusTarget() const { return _focusTarget; }
    void SetFocusTarget(QQuickItem* target);

    // The target's items changed: `inserted` for an insertion, otherwise a reset.
    void OnTargetItemsChanged(bool inserted);

signals:
    void focusTargetChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private slots:
    void OnTargetCountChanged();

private:
    MenuListView* Menu() const;
    void Subscribe();
    void Unsubscribe();
    int TargetCount() const;

    QPointer<QQuickItem> _focusTarget;
    QList<QMetaObject::Connection> _targetConnections;
    bool _moving = false;
};

}  // namespace rewinda::uikit
