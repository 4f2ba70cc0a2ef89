/*
 * Wraps a QList so that views, property bindings and event subscribers all hear of each change.
 * The public methods check the index and then call a protected virtual method, which changes the
 * list between the model's begin and end calls and sends the notifications after that. A derived
 * class can therefore alter one kind of change in one place. Listeners run synchronously and
 * already see the new contents.
 */
#pragma once

#include "platform/Event.h"
#include "platform/mvvm/ModelData.h"
#include "platform/mvvm/ObservableCollectionBase.h"

#include <QList>

#include <stdexcept>
#include <utility>

namespace rewinda::platform::mvvm {

// The action decides which fields are filled: Add sets the new side, Remove the old side, Replace
// and Move both, and Reset neither. An index that does not apply stays -1.
template <typename T>
struct CollectionChangedEventArgs {
    CollectionChangedAction Action = CollectionChangedAction::Reset;
    QList<T> NewItems;
    QList<T> OldItems;
    int NewStartingIndex = -1;
    int OldStartingIndex = -1;
};

// An ordered list that announces every change three ways: the list-model signals (for QML views), the
// property notifications "Count" and "Item[]", and `CollectionChanged` with the items and indices.
// Per change the order is: model signals, property notifications, CollectionChanged. Belongs to the
// thread that binds it; no locking.
template <typename T>
class ObservableCollection : public ObservableCollectionBase {
public:
    using value_type = T;
    using const_iterator = typename QList<T>::const_iterator;
    using ChangedArgs = CollectionChangedEventArgs<T>;

    explicit ObservableCollection(QObject* parent = nullptr) : ObservableCollectionBase(parent) {}
    // Items given here are in place from the start and are not announced.
    ObservableCollection(QList<T> items, QObject* parent = nullptr)
        : ObservableCollectionBase(parent), items_(std::move(items)) {}

    Event<const ChangedArgs&> CollectionChanged;

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.isEmpty(); }
    const T& At(int index) const {
        // Throws std::out_of_range for a bad index, also through operator[], where QList itself
        // would only assert in debug builds.
        CheckIndex(index, Count());
        return items_.at(index);
    }
    const T& operator[](int index) const { return At(index); }
    int IndexOf(const T& item) const { return static_cast<int>(items_.indexOf(item)); }
    bool Contains(const T& item) const { return items_.contains(item); }
    // A reference to the live list, not a copy; it shows later changes, and a change can
    // invalidate iterators taken from it.
    const QList<T>& Items() const { return items_; }
    const_iterator begin() const { return items_.cbegin(); }
    const_iterator end() const { return items_.cend(); }

    void Add(T item) { InsertItem(Count(), std::move(item)); }
    // Appends every item of `range` as one change: one row insertion for views, one "Count" and
    // "Item[]", one Add with all the items. Nothing changes when reading the range fails; an empty
    // range announces nothing.
    template <typename Range>
    void AddRange(const Range& range) {
        // Collected first, so an exception while reading leaves the collection untouched, and a
        // collection can be appended to itself.
        QList<T> items;
        for (const auto& item : range) {
            items.append(item);
        }
        InsertItems(Count(), std::move(items));
    }
    void Insert(int index, T item) {
        // One more than the count is allowed, because inserting at the end is valid: with 3 items,
        // indices 0 to 3 pass.
        CheckIndex(index, Count() + 1);
        InsertItem(index, std::move(item));
    }
    void RemoveAt(int index) {
        CheckIndex(index, Count());
        RemoveItem(index);
    }
    // Removes the first occurrence; false when the item is not in the list.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveItem(index);
        return true;
    }
    void SetItem(int index, T item) {
        CheckIndex(index, Count());
        ReplaceItem(index, std::move(item));
    }
    void Move(int oldIndex, int newIndex) {
        CheckIndex(oldIndex, Count());
        CheckIndex(newIndex, Count());
        MoveItem(oldIndex, newIndex);
    }
    void Clear() { ClearItems(); }

protected:
    // The index is expected to be checked already, as in the other protected change methods; a
    // derived class that calls them directly must see to that.
    virtual void InsertItem(int index, T item) {
        beginInsertRows(QModelIndex(), index, index);
        // Inserted as a copy, since the item is needed again for the event arguments.
        items_.insert(index, item);
        endInsertRows();
        OnPropertyChanged(CountPropertyName);
        OnPropertyChanged(ItemArrayPropertyName);
        ChangedArgs args;
        args.Action = CollectionChangedAction::Add;
        args.NewItems = {std::move(item)};
        args.NewStartingIndex = index;
        OnCollectionChanged(args);
    }

    virtual void InsertItems(int index, QList<T> items) {
        if (items.isEmpty()) {
            return;
        }
        // The last row is inclusive: 2 items inserted at index 3 occupy rows 3 to 4.
        beginInsertRows(QModelIndex(), index, index + static_cast<int>(items.size()) - 1);
        if (index == Count()) {
            items_.append(items);
        } else {
            // Joins the part before, the new items and the part after: x, y put at 1 into a, b, c
            // gives a, x, y, b, c.
            items_ = items_.first(index) + items + items_.sliced(index);
        }
        endInsertRows();
        OnPropertyChanged(CountPropertyName);
        OnPropertyChanged(ItemArrayPropertyName);
        ChangedArgs args;
        args.Action = CollectionChangedAction::Add;
        args.NewItems = std::move(items);
        args.NewStartingIndex = index;
        OnCollectionChanged(args);
    }

    virtual void RemoveItem(int index) {
        beginRemoveRows(QModelIndex(), index, index);
        // Taken out rather than erased, so the event can still hand the removed item to its
        // subscribers.
        T removed = items_.takeAt(index);
        endRemoveRows();
        OnPropertyChanged(CountPropertyName);
        OnPropertyChanged(ItemArrayPropertyName);
        ChangedArgs args;
        args.Action = CollectionChangedAction::Remove;
        args.OldItems = {std::move(removed)};
        args.OldStartingIndex = index;
        OnCollectionChanged(args);
    }

    virtual void ReplaceItem(int index, T item) {
        // Puts the new item in place and gets the old one back in one step; both are needed for
        // the event.
        T old = std::exchange(items_[index], item);
        // The parameter hides the model's method of the same name, hence the explicit this.
        const QModelIndex changed = this->index(index);
        emit dataChanged(changed, changed, {ModelDataRole});
        // "Count" is not announced, as replacing an item leaves the number of items the same.
        OnPropertyChanged(ItemArrayPropertyName);
        ChangedArgs args;
        args.Action = CollectionChangedAction::Replace;
        args.NewItems = {std::move(item)};
        args.OldItems = {std::move(old)};
        args.NewStartingIndex = index;
        args.OldStartingIndex = index;
        OnCollectionChanged(args);
    }

    virtual void MoveItem(int oldIndex, int newIndex) {
        // Qt refuses a row move onto itself, so the model calls are skipped then; the property
        // notification and the event still go out.
        if (oldIndex != newIndex) {
            // The model API names the row before which the item lands, counted before the removal.
            const int destination = newIndex > oldIndex ? newIndex + 1 : newIndex;
            // Moving row 1 to 3 passes 4 as the destination, while moving row 3 to 1 passes 1.
            beginMoveRows(QModelIndex(), oldIndex, oldIndex, QModelIndex(), destination);
            items_.move(oldIndex, newIndex);
            endMoveRows();
        }
        OnPropertyChanged(ItemArrayPropertyName);
        ChangedArgs args;
        args.Action = CollectionChangedAction::Move;
        // Read after the move, when the item is already at its new index.
        args.NewItems = {items_.at(newIndex)};
        args.OldItems = args.NewItems;
        args.NewStartingIndex = newIndex;
        args.OldStartingIndex = oldIndex;
        OnCollectionChanged(args);
    }

    virtual void ClearItems() {
        beginResetModel();
        items_.clear();
        endResetModel();
        OnPropertyChanged(CountPropertyName);
        OnPropertyChanged(ItemArrayPropertyName);
        // The default arguments mean Reset and do not list the removed items. Unlike adding an
        // empty range, clearing an empty collection is announced too.
        OnCollectionChanged(ChangedArgs{});
    }

    // The last step of a change. An override must call this one, or subscribers of
    // CollectionChanged hear nothing.
    virtual void OnCollectionChanged(const ChangedArgs& args) { CollectionChanged.Raise(args); }

    int ItemCount() const override { return Count(); }
    QVariant ItemData(int row) const override { return ModelData<T>::ToVariant(items_.at(row)); }

private:
    static void CheckIndex(int index, int bound) {
        // The bound itself is excluded. The public methods check before any model call, so a throw
        // leaves both the list and the views as they were.
        if (index < 0 || index >= bound) {
            throw std::out_of_range("collection index out of range");
        }
    }

    QList<T> items_;
};

}  // namespace rewinda::platform::mvvm
