#pragma once

#include <QQuickItem>

#include "VisualTreeAdapter.h"

namespace rewinda::uikit {

// The axes of one element of the visual tree. The typed forms (Descendants<QQuickFlickable>(e)) keep
// only the elements of the axis that are of that type, in the same order.
class TreeExtensions {
public:
    using Sequence = LazySequence<QQuickItem*>;

    static Sequence Descendants(QQuickItem* e) { return VisualTreeAxes::Descendants(e); }
    static Sequence DescendantsAndSelf(QQuickItem* e) { return VisualTreeAxes::DescendantsAndSelf(e); }
    static Sequence Ancestors(QQuickItem* e) { return VisualTreeAxes::Ancestors(e); }
    static Sequence AncestorsAndSelf(QQuickItem* e) { return VisualTreeAxes::AncestorsAndSelf(e); }
    static Sequence Elements(QQuickItem* e) { return VisualTreeAxes::Elements(e); }
    static Sequence ElementsAndSelf(QQuickItem* e) { return VisualTreeAxes::ElementsAndSelf(e); }
    static Sequence ElementsBeforeSelf(QQuickItem* e) { return VisualTreeAxes::ElementsBeforeSelf(e); }
    static Sequence ElementsAfterSelf(QQuickItem* e) { return VisualTreeAxes::ElementsAfterSelf(e); }

    template <typename T>
    static Sequence Descendants(QQuickItem* e) {
        return OfType<T>(Descendants(e));
    }
    template <typename T>
    static Sequence DescendantsAndSelf(QQuickItem* e) {
        return OfType<T>(DescendantsAndSelf(e));
    }
    template <typename T>
    static Sequence Ancestors(QQuickItem* e) {
        return OfType<T>(Ancestors(e));
    }
    template <typename T>
    static Sequence AncestorsAndSelf(QQuickItem* e) {
        return OfType<T>(AncestorsAndSelf(e));
    }
    template <typename T>
    static Sequence Elements(QQuickItem* e) {
        return OfType<T>(Elements(e));
    }
    template <typename T>
    static Sequence ElementsAndSelf(QQuickItem* e) {
        return OfType<T>(ElementsAndSelf(e));
    }
    template <typename T>
    static Sequence ElementsBeforeSelf(QQuickItem* e) {
        return OfType<T>(ElementsBeforeSelf(e));
    }
    template <typename T>
    static Sequence ElementsAfterSelf(QQuickItem* e) {
        return OfType<T>(ElementsAfterSelf(e));
    }

    // Elements whose C++ or QML type inherits `className` (for Qt Quick's own types, whose classes are
    // not public: "QQuickFlickable", "QQuickItemView").
    static Sequence Inheriting(Sequence source, const char* className) {
        return source.Where([className](QQuickItem* item) { return item->inherits(className); });
    }

    template <typename T>
    static Sequence OfType(Sequence source) {
        return source.Where([](QQuickItem* item) { return qobject_cast<T*>(item) != nullptr; });
    }
};

}  // namespace rewinda::uikit
