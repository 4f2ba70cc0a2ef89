#pragma once

#include <utility>

namespace rewinda::platform::xaml {

// The setter half of a dependency property: stores `value` and, when it differs, runs the change
// callback with the old and the new value, then `notify` (usually the Q_PROPERTY's notify signal).
//   void SetIsActive(bool v) { DependencyProperty::Set(_isActive, v, [this](bool o, bool n) { ... },
//                                                       [this] { emit isActiveChanged(); }); }
class DependencyProperty {
public:
    template <typename T, typename Callback, typename Notify>
    static bool Set(T& storage, T value, Callback&& onChanged, Notify&& notify) {
        if (storage == value) {
            return false;
        }
        T old = std::exchange(storage, std::move(value));
        onChanged(old, storage);
        notify();
        return true;
    }

    template <typename T, typename Notify>
    static bool Set(T& storage, T value, Notify&& notify) {
        return Set(
            storage, std::move(value), [](const T&, const T&) {}, std::forward<Notify>(notify));
    }
};

}  // namespace rewinda::platform::xaml
