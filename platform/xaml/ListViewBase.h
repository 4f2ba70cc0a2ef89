#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVariantList>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

class SelectionChangedEventArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("event data")
    Q_PROPERTY(QVariantList addedItems READ AddedItems CONSTANT)
    Q_PROPERTY(QVariantList removedItems READ RemovedItems CONSTANT)

public:
    SelectionChangedEventArgs(QVariantList added, QVariantList removed)
        : _added(std::move(added)), _removed(std::move(removed)) {}
    QVariantList AddedItems() const { return _added; }
    QVariantList RemovedItems() const { return _removed; }

private:
    QVariantList _added;
    QVariantList _removed;
};

class ItemClickEventArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("event data")
    Q_PROPERTY(QVariant clickedItem READ ClickedItem CONSTANT)

public:
    explicit ItemClickEventArgs(QVariant item) : _item(std::move(item)) {}
    QVariant ClickedItem() const { return _item; }

private:
    QVariant _item;
};

// Selection and item clicks of a ListView or GridView (QML: ListViewBase.isItemClickEnabled: true,
// ListViewBase.onItemClick). One item is selected at most; the selection follows the view's current
// index while the view has focus. Items are read from the model (role "modelData", else the display
// role; a JavaScript array's elements; an integer model's index). An item click is raised by Enter or
// Space on the focused view, or by a delegate calling ListViewBase.raiseItemClick(index).
class ListViewBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ListViewBase is an attached type")
    QML_ATTACHED(ListViewBase)
    Q_PROPERTY(int selectedIndex READ SelectedIndex WRITE SetSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariant selectedItem READ SelectedItem NOTIFY selectionChanged)
    Q_PROPERTY(bool isItemClickEnabled READ IsItemClickEnabled WRITE SetIsItemClickEnabled NOTIFY
                   isItemClickEnabledChanged)

public:
    explicit ListViewBase(QObject* element);

    static ListViewBase* qmlAttachedProperties(QObject* object);
    static ListViewBase* For(QObject* view);
    static bool IsListView(const QObject* element);

    QQuickItem* View() const { return _view; }
    int Count() const;
    QVariant ItemAt(int index) const;

    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index);
    QVariant SelectedItem() const { return ItemAt(_selectedIndex); }

    bool IsItemClickEnabled() const { return _itemClick; }
    void SetIsItemClickEnabled(bool enabled);
    Q_INVOKABLE void raiseItemClick(int index);

    QQuickItem* ContainerFromIndex(int index) const;
    int IndexFromContainer(const QQuickItem* container) const;
    void ScrollIntoView(int index, ScrollIntoViewAlignment alignment = ScrollIntoViewAlignment::Default);

signals:
    void selectionChanged(rewinda::platform::xaml::SelectionChangedEventArgs* e);
    void itemClick(rewinda::platform::xaml::ItemClickEventArgs* e);
    void isItemClickEnabledChanged();

private slots:
    void OnCurrentIndexChanged();

private:
    QPointer<QQuickItem> _view;
    int _selectedIndex = -1;
    bool _itemClick = false;
};

}  // namespace rewinda::platform::xaml
