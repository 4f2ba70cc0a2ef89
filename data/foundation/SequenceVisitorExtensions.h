#pragma once

#include <QString>

#include "data/foundation/Exception.h"

namespace rewinda::data {

class SequenceVisitorExtensions {
public:
    // Calls action with each item in order.
    template <typename Range, typename Action>
    static void Do(const Range& items, Action&& action) {
        for (const auto& item : items) {
            action(item);
        }
    }

    // As above; absent items fail with ArgumentNullException.
    template <typename Range, typename Action>
    static void Do(const Range* items, Action&& action) {
        if (items == nullptr) {
            throw ArgumentNullException(QStringLiteral("items"));
        }
        Do(*items, std::forward<Action>(action));
    }
};

}  // namespace rewinda::data
