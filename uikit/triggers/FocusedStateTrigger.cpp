#include "uikit/triggers/FocusedStateTrigger.h"

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/RoutedEvents.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::RoutedEvents;

void FocusedStateTrigger::SetSourceElement(QQuickItem* element) {
    if (_source == element) {
        return;
    }
    QQuickItem* old = _source;
    _source = element;
    SourceElementChanged(old, element);
    emit sourceElementChanged();
}

void FocusedStateTrigger::SourceElementChanged(QQuickItem*, QQuickItem* newElement) {
    disconnect(_gotFocus);
    disconnect(_lostFocus);
    if (newElement == nullptr) {
        SetActive(false);
        return;
    }
    // Routed: focus on any descendant reaches the element too.
    auto* events = RoutedEvents::For(newElement);
    _gotFocus = connect(events, &RoutedEvents::gotFocus, this, [this] { SetActive(true); });
    _lostFocus = connect(events, &RoutedEvents::lostFocus, this, [this] { SetActive(false); });
    QQuickItem* focused = platform::xaml::FocusManager::GetFocusedElement(newElement->window());
    SetActive(focused != nullptr &&
              (focused == newElement || VisualTreeUtility::IsChild(focused, newElement)));
}

}  // namespace rewinda::uikit
