/*
 * Turns focus entering and leaving one attached element into a single flag and tells registered
 * consumers when that flag flips. Attach subscribes to the element's focus events, the two
 * handlers update the flag, and both report through InformConsumersOfChange. Each registration is
 * a shared handle: the anchor keeps one reference in its list and the caller gets another, and the
 * handle's callback takes it out of the list.
 */
#include "uikit/focus/SelfFocusedHighlightAnchor.h"

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/RoutedEvents.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::RoutedEvents;

SelfFocusedHighlightAnchor::~SelfFocusedHighlightAnchor() {
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
}

void SelfFocusedHighlightAnchor::Attach(QQuickItem* element) {
    Detach();
    if (element == nullptr) {
        return;
    }
    _uiElement = element;
    auto* events = RoutedEvents::For(element);
    Track(connect(events, &RoutedEvents::gotFocus, this, [this, element] { _uiElement_GotFocus(element); }));
    Track(connect(events, &RoutedEvents::lostFocus, this, [this] { _uiElement_LostFocus(); }));
}

void SelfFocusedHighlightAnchor::Detach() {
    if (!_uiElement) {
        return;
    }
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    _connections.clear();
    _uiElement = nullptr;
}

void SelfFocusedHighlightAnchor::_uiElement_GotFocus(QQuickItem*) {
    // A further focus event while the flag is already set changes nothing, so consumers get one
    // call per change.
    if (!_isFocused) {
        _isFocused = true;
        InformConsumersOfChange();
    }
}

void SelfFocusedHighlightAnchor::_uiElement_LostFocus() {
    // The event does not say where focus went, so the focused item is looked up now. If focus goes
    // from one button inside the element to another, the flag stays true and nobody is told.
    QQuickItem* focused =
        platform::xaml::FocusManager::GetFocusedElement(_uiElement ? _uiElement->window() : nullptr);
    if (VisualTreeUtility::IsChild(focused, _uiElement)) {
        return;  // focus moved within the element
    }
    if (_isFocused) {
        _isFocused = false;
        InformConsumersOfChange();
    }
}

HighlightRegistration SelfFocusedHighlightAnchor::RegisterHighlightChangedCallback(
    IHighlightConsumer* consumer) {
    auto registration = std::make_shared<DisposeWrapper<IHighlightConsumer>>(
        consumer,
        [anchor = QPointer<SelfFocusedHighlightAnchor>(this)](DisposeWrapper<IHighlightConsumer>* wrapper) {
            if (!anchor) {
                return;
            }
            for (qsizetype i = 0; i < anchor->_actions.size(); ++i) {
                // Matched by handle, not by consumer: a consumer registered twice loses only the
                // registration that is being disposed.
                if (anchor->_actions[i].get() == wrapper) {
                    anchor->_actions.removeAt(i);
                    return;
                }
            }
        });
    _actions.append(registration);
    return registration;
}

void SelfFocusedHighlightAnchor::InformConsumersOfChange() {
    // Read once before the loop, so every consumer in this round hears the same value even if one
    // of them moves the focus.
    const bool highlighted = IsHighlighted();
    // A consumer may dispose its registration while it is told.
    const QList<HighlightRegistration> registrations = _actions;
    for (const HighlightRegistration& registration : registrations) {
        if (IHighlightConsumer* consumer = registration->ReferencedObject()) {
            consumer->HighlightChanged(highlighted);
        }
    }
}

}  // namespace rewinda::uikit
