/*
 * Answers parent and child queries on Qt Quick items, letting a logical parent override the visual
 * one. The override is stored on the item itself as a dynamic property, so no separate table has
 * to be kept in step with item lifetimes. It affects upward queries only; child queries read the
 * visual children.
 */
#include "platform/xaml/VisualTreeHelper.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace rewinda::platform::xaml {

namespace {

constexpr const char* kLogicalParent = "_rewinda_logicalParent";

}  // namespace

QQuickItem* VisualTreeHelper::LogicalParent(const QQuickItem* element) {
    if (element == nullptr) {
        return nullptr;
    }
    // A QPointer is stored, so a destroyed logical parent reads as null and GetParent falls back
    // to the visual parent. An unset property reads as null too.
    return qvariant_cast<QPointer<QQuickItem>>(element->property(kLogicalParent)).data();
}

void VisualTreeHelper::SetLogicalParent(QQuickItem* element, QQuickItem* parent) {
    if (element == nullptr) {
        return;
    }
    // Setting an invalid QVariant removes the dynamic property.
    element->setProperty(kLogicalParent,
                         parent ? QVariant::fromValue(QPointer<QQuickItem>(parent)) : QVariant());
}

QQuickItem* VisualTreeHelper::GetParent(const QQuickItem* element) {
    if (element == nullptr) {
        return nullptr;
    }
    if (QQuickItem* logical = LogicalParent(element)) {
        return logical;
    }
    return element->parentItem();
}

int VisualTreeHelper::GetChildrenCount(const QQuickItem* element) {
    return element ? int(element->childItems().size()) : 0;
}

QQuickItem* VisualTreeHelper::GetChild(const QQuickItem* element, int index) {
    if (element == nullptr) {
        return nullptr;
    }
    const QList<QQuickItem*> children = element->childItems();
    // An index out of range, negative included, gives null rather than tripping the list's own
    // bounds check.
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

}  // namespace rewinda::platform::xaml
