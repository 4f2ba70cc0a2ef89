#pragma once

#include <QQuickItem>
#include <QString>

namespace rewinda::uikit {

class VisualTreeUtility {
public:
    // Whether `p` is a proper ancestor of `c` (through VisualTreeHelper's parents); false when either is
    // null, and for an element and itself.
    static bool IsChild(const QQuickItem* c, const QQuickItem* p);

    // The first element named `name` (objectName, exact) below `parent`, depth first, children in index
    // order; that element when it is a T, else nullptr (the search stops at the first element of the name).
    template <typename T>
    static T* FindVisualChildByName(QQuickItem* parent, const QString& name) {
        return qobject_cast<T*>(FindNamed(parent, name));
    }

    // The scroll viewer of `element`: the element itself when it scrolls (a Flickable, ListView or
    // GridView is its own scroll viewer here), else the first that scrolls among its descendants.
    static QQuickItem* ScrollViewerOf(QQuickItem* element);
    // The nearest proper ancestor whose type inherits `className`, or nullptr.
    static QQuickItem* FindAncestor(QQuickItem* element, const char* className);

    // The same search as FindVisualChildByName; the element found, whatever its type.
    static QQuickItem* FindNamed(QQuickItem* parent, const QString& name);
};

}  // namespace rewinda::uikit
