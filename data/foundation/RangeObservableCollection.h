#pragma once

#include "platform/mvvm/ObservableCollection.h"

#include <initializer_list>

namespace rewinda::data {

// An observable list that announces a whole batch of additions once: a Reset, then "Count", then
// "Item[]". List views get one row insertion for the whole batch.
template <typename T>
class RangeObservableCollection : public platform::mvvm::ObservableCollection<T> {
    using Base = platform::mvvm::ObservableCollection<T>;

public:
    static constexpr QStringView CountPropertyName = u"Count";
    static constexpr QStringView ItemArrayPropertyName = u"Item[]";

    using Base::Base;

    // A failure while reading the range leaves the items read so far added and announces nothing.
    template <typename Range>
    void AddRange(const Range& range) {
        QList<T> items;
        try {
            for (const auto& item : range) {
                items.append(item);
            }
        } catch (...) {
            InsertQuietly(std::move(items));
            throw;
        }
        InsertQuietly(std::move(items));
        Base::OnCollectionChanged(typename Base::ChangedArgs{});
        Base::OnPropertyChanged(CountPropertyName);
        Base::OnPropertyChanged(ItemArrayPropertyName);
    }
    void AddRange(std::initializer_list<T> range) { AddRange<std::initializer_list<T>>(range); }

protected:
    void OnCollectionChanged(const typename Base::ChangedArgs& args) override {
        if (!_addingRange) {
            Base::OnCollectionChanged(args);
        }
    }

    void OnPropertyChanged(QStringView name) override {
        if (_addingRange && (name == CountPropertyName || name == ItemArrayPropertyName)) {
            return;
        }
        Base::OnPropertyChanged(name);
    }

private:
    void InsertQuietly(QList<T> items) {
        _addingRange = true;
        Base::InsertItems(this->Count(), std::move(items));
        _addingRange = false;
    }

    bool _addingRange = false;
};

}  // namespace rewinda::data
