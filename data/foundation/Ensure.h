#pragma once

#include <QString>

#include <functional>

#include "data/foundation/Exception.h"

namespace rewinda::data {

// Argument and assertion checks. Argument failures are ArgumentExceptions; assertion failures are
// AssertionExceptions, which are not argument errors.
class Ensure {
public:
    static constexpr QStringView NullOrEmptySuffix = u" must not be null or empty";

    // Fails with "<paramName> must not be null or empty" when value is null or empty.
    static void NotNullOrEmpty(const QString& paramName, const QString& value);

    // Fails with ArgumentNullException naming paramName when value is absent: a null QString (or any type
    // with isNull()), a null pointer, an empty std::function or std::optional.
    template <typename T>
    static void NotNull(const QString& paramName, const T& value) {
        bool absent = false;
        if constexpr (requires { value.isNull(); }) {
            absent = value.isNull();
        } else {
            absent = !static_cast<bool>(value);
        }
        if (absent) {
            throw ArgumentNullException(paramName);
        }
    }

    static void Condition(const QString& message, bool condition);

    // Fails with "Assertion failure in <caller>".
    static void Assert(bool condition, const QString& caller = {});

    // The same assertion failure when collection or predicate is absent or any element fails predicate.
    template <typename Container>
    static void AssertForAll(const Container* collection,
                             const std::function<bool(const typename Container::value_type&)>& predicate,
                             const QString& caller = {}) {
        bool holds = collection != nullptr && static_cast<bool>(predicate);
        if (holds) {
            for (const auto& element : *collection) {
                if (!predicate(element)) {
                    holds = false;
                    break;
                }
            }
        }
        Assert(holds, caller);
    }
};

}  // namespace rewinda::data
