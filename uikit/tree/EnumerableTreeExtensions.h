/*
 * Lifts the single-element tree axes to whole sequences. Each plain method wraps the matching
 * TreeExtensions function and passes it to DrillDown; its templated twin calls the plain one and
 * filters the result by type. A missing input stays missing all the way, while an empty one gives
 * an empty sequence. Nothing removes duplicates, so an element that two inputs both yield appears
 * twice.
 */
#pragma once

#include <functional>
#include <optional>

#include "TreeExtensions.h"

namespace rewinda::uikit {

// The axes of a sequence of elements: each axis applied to every element, concatenated in input order.
// A missing input yields no sequence at all.
class EnumerableTreeExtensions {
public:
    using Sequence = LazySequence<QQuickItem*>;
    using Input = std::optional<Sequence>;
    using Axis = std::function<Sequence(QQuickItem*)>;

    // Throws ArgumentNullException naming "function" when `function` is empty.
    static Input DrillDown(const Input& items, const Axis& function);

    static Input Descendants(const Input& items) {
        return DrillDown(items, Ax(&TreeExtensions::Descendants));
    }
    static Input DescendantsAndSelf(const Input& items) {
        return DrillDown(items, Ax(&TreeExtensions::DescendantsAndSelf));
    }
    static Input Ancestors(const Input& items) { return DrillDown(items, Ax(&TreeExtensions::Ancestors)); }
    static Input AncestorsAndSelf(const Input& items) {
        return DrillDown(items, Ax(&TreeExtensions::AncestorsAndSelf));
    }
    static Input Elements(const Input& items) { return DrillDown(items, Ax(&TreeExtensions::Elements)); }
    static Input ElementsAndSelf(const Input& items) {
        return DrillDown(items, Ax(&TreeExtensions::ElementsAndSelf));
    }

    template <typename T>
    static Input Descendants(const Input& items) {
        // T cannot be deduced from the argument, so this call without a template argument picks
        // the plain overload and does not recurse.
        return Typed<T>(Descendants(items));
    }
    template <typename T>
    static Input DescendantsAndSelf(const Input& items) {
        return Typed<T>(DescendantsAndSelf(items));
    }
    template <typename T>
    static Input Ancestors(const Input& items) {
        return Typed<T>(Ancestors(items));
    }
    template <typename T>
    static Input AncestorsAndSelf(const Input& items) {
        return Typed<T>(AncestorsAndSelf(items));
    }
    template <typename T>
    static Input Elements(const Input& items) {
        return Typed<T>(Elements(items));
    }
    template <typename T>
    static Input ElementsAndSelf(const Input& items) {
        return Typed<T>(ElementsAndSelf(items));
    }

private:
    // The function pointer parameter fixes the signature, which lets the compiler choose among
    // overloads of an axis name; std::function's own constructor could not.
    static Axis Ax(Sequence (*axis)(QQuickItem*)) { return axis; }
    template <typename T>
    static Input Typed(const Input& items) {
        return items ? Input(TreeExtensions::OfType<T>(*items)) : std::nullopt;
    }
};

}  // namespace rewinda::uikit
