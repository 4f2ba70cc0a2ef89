/*
 * Adds selection and item clicks to a Qt Quick item view, reached through property names and
 * invoked methods. A change of the view's currentIndex and a direct request both end in
 * SetSelectedIndex, which emits selectionChanged; Enter, Space and delegate calls end in
 * raiseItemClick. On an object that is not an item view _view stays null, so Count is 0 and every
 * index is out of range.
 */
#include "platform/xaml/ListViewBase.h"

#include <QAbstractItemModel>

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/RoutedEvents.h"

namespace rewinda::platform::xaml {

ListViewBase::ListViewBase(QObject* element) : QObject(element) {
    if (!IsListView(element)) {
        return;
    }
    _view = static_cast<QQuickItem*>(element);
    // Connected by name because QQuickItemView has no public C++ header; OnCurrentIndexChanged
    // therefore has to stay a slot.
    connect(_view, SIGNAL(currentIndexChanged()), this, SLOT(OnCurrentIndexChanged()));
    connect(RoutedEvents::For(_view), &RoutedEvents::keyDown, this, [this](KeyRoutedEventArgs* e) {
        // With clicks disabled or no current item the key stays unhandled, so
        // RoutedEvents::RaiseKey carries it on to the ancestors.
        if (_itemClick && (e->Key() == VirtualKey::Enter || e->Key() == VirtualKey::Space)) {
            const int current = _view->property("currentIndex").toInt();
            if (current >= 0) {
                e->SetHandled(true);
                raiseItemClick(current);
            }
        }
    });
}

ListViewBase* ListViewBase::qmlAttachedProperties(QObject* object) {
    return AttachedProperties::Get<ListViewBase>(object, true);
}

ListViewBase* ListViewBase::For(QObject* view) {
    return IsListView(view) ? AttachedProperties::Get<ListViewBase>(view, true) : nullptr;
}

bool ListViewBase::IsListView(const QObject* element) {
    return element != nullptr && element->inherits("QQuickItemView");
}

int ListViewBase::Count() const {
    return _view ? _view->property("count").toInt() : 0;
}

QVariant ListViewBase::ItemAt(int index) const {
    if (!_view || index < 0 || index >= Count()) {
        return {};
    }
    QVariant model = _view->property("model");
    if (auto* items = qvariant_cast<QAbstractItemModel*>(model)) {
        // roleNames maps numbers to names, so key() searches it backwards; -1 stands for a model
        // without that role.
        int role = items->roleNames().key(QByteArrayLiteral("modelData"), -1);
        return items->data(items->index(index, 0), role >= 0 ? role : Qt::DisplayRole);
    }
    // Number models skip the list branch, and the index itself becomes the item: for a model of 5,
    // ItemAt(2) gives 2.
    if (model.canConvert<QVariantList>() && model.typeId() != QMetaType::Int &&
        model.typeId() != QMetaType::Double) {
        const QVariantList list = model.toList();
        return index < list.size() ? list.at(index) : QVariant();
    }
    return index;
}

void ListViewBase::SetSelectedIndex(int index) {
    // Any index out of range clears the selection: with 3 items, both 3 and -2 become -1.
    if (index < -1 || index >= Count()) {
        index = -1;
    }
    if (index == _selectedIndex) {
        return;
    }
    QVariantList removed;
    if (_selectedIndex >= 0) {
        removed.append(ItemAt(_selectedIndex));
    }
    // Stored before currentIndex is written, because that write can re-enter through
    // OnCurrentIndexChanged; the nested call then finds the same index and returns without a
    // second signal.
    _selectedIndex = index;
    if (_view && index >= 0 && _view->property("currentIndex").toInt() != index) {
        _view->setProperty("currentIndex", index);
    }
    QVariantList added;
    if (index >= 0) {
        added.append(ItemAt(index));
    }
    // The arguments live on the stack, so a handler must copy what it needs and must not keep the
    // pointer or use a queued connection.
    SelectionChangedEventArgs args(added, removed);
    emit selectionChanged(&args);
}

void ListViewBase::OnCurrentIndexChanged() {
    if (_view && _view->hasActiveFocus()) {
        SetSelectedIndex(_view->property("currentIndex").toInt());
    }
}

void ListViewBase::SetIsItemClickEnabled(bool enabled) {
    if (_itemClick != enabled) {
        _itemClick = enabled;
        emit isItemClickEnabledChanged();
    }
}

void ListViewBase::raiseItemClick(int index) {
    if (!_itemClick || index < 0 || index >= Count()) {
        return;
    }
    ItemClickEventArgs args(ItemAt(index));
    emit itemClick(&args);
}

QQuickItem* ListViewBase::ContainerFromIndex(int index) const {
    QQuickItem* item = nullptr;
    if (_view) {
        // A row whose delegate is not instantiated, for example one scrolled far away, gives
        // nullptr even though its index is valid.
        QMetaObject::invokeMethod(_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    }
    return item;
}

int ListViewBase::IndexFromContainer(const QQuickItem* container) const {
    // Asks the view for each row in turn, so the cost grows with Count.
    for (int i = 0; container != nullptr && i < Count(); ++i) {
        if (ContainerFromIndex(i) == container) {
            return i;
        }
    }
    return -1;
}

void ListViewBase::ScrollIntoView(int index, ScrollIntoViewAlignment alignment) {
    if (!_view || index < 0 || index >= Count()) {
        return;
    }
    // ItemView.Beginning = 0, ItemView.Contain = 3
    const int mode = alignment == ScrollIntoViewAlignment::Leading ? 0 : 3;
    QMetaObject::invokeMethod(_view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, mode));
}

}  // namespace rewinda::platform::xaml
