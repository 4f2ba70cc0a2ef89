#include "uikit/tree/VisualTreeAdapter.h"

#include "platform/xaml/VisualTreeHelper.h"

namespace rewinda::uikit {

using platform::xaml::VisualTreeHelper;

LazySequence<QQuickItem*> VisualTreeAdapter::Children() const {
    return LazySequence<QQuickItem*>([element = _element]() -> LazySequence<QQuickItem*>::Generator {
        return [element, count = -1, index = 0]() mutable -> std::optional<QQuickItem*> {
            if (count < 0) {
                count = VisualTreeHelper::GetChildrenCount(element);
            }
            while (index < count) {
                if (QQuickItem* child = VisualTreeHelper::GetChild(element, index++)) {
                    return child;
                }
            }
            return std::nullopt;
        };
    });
}

QQuickItem* VisualTreeAdapter::Parent() const {
    return VisualTreeHelper::GetParent(_element);
}

}  // namespace rewinda::uikit
