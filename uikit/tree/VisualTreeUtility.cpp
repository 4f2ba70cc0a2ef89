#include "uikit/tree/VisualTreeUtility.h"

#include "platform/xaml/VisualTreeHelper.h"
#include "uikit/tree/TreeExtensions.h"

namespace rewinda::uikit {

using platform::xaml::VisualTreeHelper;

bool VisualTreeUtility::IsChild(const QQuickItem* c, const QQuickItem* p) {
    return VisualTreeAxes::IsChild(const_cast<QQuickItem*>(c), const_cast<QQuickItem*>(p));
}

QQuickItem* VisualTreeUtility::ScrollViewerOf(QQuickItem* element) {
    if (element == nullptr) {
        return nullptr;
    }
    return TreeExtensions::Inheriting(TreeExtensions::DescendantsAndSelf(element), "QQuickFlickable")
        .First()
        .value_or(nullptr);
}

QQuickItem* VisualTreeUtility::FindAncestor(QQuickItem* element, const char* className) {
    return TreeExtensions::Inheriting(TreeExtensions::Ancestors(element), className)
        .First()
        .value_or(nullptr);
}

namespace {

// The first element of the name, searching depth first; `found` tells a match apart from none.
QQuickItem* Search(QQuickItem* parent, const QString& name, bool& found) {
    // The count is read again before each child: the tree may grow while it is searched.
    for (int i = 0; i < VisualTreeHelper::GetChildrenCount(parent); ++i) {
        QQuickItem* child = VisualTreeHelper::GetChild(parent, i);
        if (child == nullptr) {
            continue;
        }
        if (child->objectName() == name) {
            found = true;
            return child;
        }
        QQuickItem* deeper = Search(child, name, found);
        if (found) {
            return deeper;
        }
    }
    return nullptr;
}

}  // namespace

QQuickItem* VisualTreeUtility::FindNamed(QQuickItem* parent, const QString& name) {
    bool found = false;
    return parent ? Search(parent, name, found) : nullptr;
}

}  // namespace rewinda::uikit
