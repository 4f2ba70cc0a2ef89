#pragma once

#include "platform/mvvm/ObservableCollection.h"

#include <initializer_list>

namespace rewinda::data {

// An observable list that announces a whole batch of additions once: a Reset, then "Count", then
// "Item[]". List views still get one row insertion per item, so they stay in step.
template <typename T>
class RangeObservableCollection : public platform::mvvm::ObservableCollection<T> {
    using Base = platform::mvvm::ObservableCollection<T>;

public:
    static constexpr QStringView CountPropertyName = u"Count";
    static constexpr QStringView ItemArrayPropertyName = u"Item[]";

    using Base::Base;

    // A failure while adding leaves the items added so far in place and announces nothing.
    template <typename Range>
    void AddRange(const Range& range) {
        _addingRange = true;
        try {
            for (const auto& item : range) {
                this->Add(item);
            }
        } catch (...) {
            _addingRange = false;
            throw;
        }
        _addingRange = false;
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
    bool _addingRange = false;
};

}  // namespace rewinda::data
