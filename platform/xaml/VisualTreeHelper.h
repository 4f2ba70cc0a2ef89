#pragma once

#include <QList>

class QQuickItem;

namespace rewinda::platform::xaml {

// The tree that queries walk: an element's parent is its logical parent when one was set (the content of a
// pop-up names the element that owns the pop-up), else its visual parent; children are the visual
// children in stacking order.
class VisualTreeHelper {
public:
    static QQuickItem* GetParent(const QQuickItem* element);
    static int GetChildrenCount(const QQuickItem* element);
    static QQuickItem* GetChild(const QQuickItem* element, int index);

    // Makes `parent` the parent that GetParent reports for `element` (nullptr clears it).
    static void SetLogicalParent(QQuickItem* element, QQuickItem* parent);
    static QQuickItem* LogicalParent(const QQuickItem* element);
};

}  // namespace rewinda::platform::xaml
