/*
 * Stores the item, then posts a task that compares the list's entries one by one and scrolls to
 * the first match; an item that is not in the list leaves the position as it is.
 */
#include "uikit/layout/ScrollingBehavior.h"

#include <QPointer>

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::uikit {

using platform::xaml::ListViewBase;

ScrollingBehavior* ScrollingBehavior::qmlAttachedProperties(QObject* object) {
    return platform::xaml::AttachedProperties::Get<ScrollingBehavior>(object, true);
}

void ScrollingBehavior::SetScrollToItem(const QVariant& item) {
    // Assigning the same item again does not scroll back to it; the property has to take another
    // value in between.
    if (_item == item) {
        return;
    }
    _item = item;
    emit scrollToItemChanged();
    ListViewBase* list = ListViewBase::For(parent());
    if (list == nullptr || item.isNull() || !item.isValid()) {
        return;
    }
    // The list may be destroyed before the task runs, and the QPointer then reads null. The item
    // is captured by value, so a later assignment does not change what this task looks for.
    platform::xaml::UiThread::Post([list = QPointer<ListViewBase>(list), item] {
        if (!list) {
            return;
        }
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ItemAt(i) == item) {
                list->ScrollIntoView(i, platform::xaml::ScrollIntoViewAlignment::Leading);
                return;
            }
        }
    });
}

}  // namespace rewinda::uikit
