/*
 * Links an element to a highlight anchor above it and runs the trigger's actions when the anchor
 * reports the wanted state. OnAttached subscribes to loading and reparenting, and both lead to
 * AttachToHighlightAnchor, which replaces the registration. From then on the anchor calls
 * HighlightChanged until Unregister disposes that registration.
 */
#include "uikit/focus/IsSelectableHighlightTrigger2.h"

#include <QQuickItem>

#include "data/foundation/DeviceFamily.h"
#include "platform/xaml/Lifecycle.h"
#include "uikit/focus/ParentHighlight.h"
#include "uikit/tree/TreeExtensions.h"

namespace rewinda::uikit {

IsSelectableHighlightTrigger2::~IsSelectableHighlightTrigger2() {
    Unregister();
}

void IsSelectableHighlightTrigger2::OnAttached() {
    const bool isXbox = data::DeviceFamily::Current()->IsXbox();
    // On an excluded device nothing is connected, so the trigger stays inert there.
    if ((_deviceType == SupportedDeviceFamily::XBox && !isXbox) ||
        (_deviceType == SupportedDeviceFamily::AllDeviceExceptXBox && isXbox)) {
        return;
    }
    Unregister();
    auto* element = qobject_cast<QQuickItem*>(AssociatedObject());
    if (element == nullptr) {
        return;
    }
    Track(connect(platform::xaml::Lifecycle::For(element), &platform::xaml::Lifecycle::loaded, this,
                  &IsSelectableHighlightTrigger2::AttachToHighlightAnchor));
    Track(connect(element, &QQuickItem::parentChanged, this,
                  &IsSelectableHighlightTrigger2::AttachToHighlightAnchor));
    // An element already in the tree may have no further parent change coming, so the search also
    // runs at once.
    if (element->parentItem() != nullptr) {
        AttachToHighlightAnchor();
    }
}

void IsSelectableHighlightTrigger2::OnDetaching() {
    Unregister();
}

void IsSelectableHighlightTrigger2::Unregister() {
    // The member is emptied before Dispose runs, so a nested call finds nothing left to dispose.
    if (auto registration = std::exchange(_callbackRegistration, nullptr)) {
        registration->Dispose();
    }
}

void IsSelectableHighlightTrigger2::AttachToHighlightAnchor() {
    Unregister();
    auto* element = qobject_cast<QQuickItem*>(AssociatedObject());
    if (element == nullptr) {
        return;
    }
    IHighlightAnchor* anchor = nullptr;
    for (QQuickItem* ancestor : TreeExtensions::Ancestors(element)) {
        if (ParentHighlight* highlight = ParentHighlight::Find(ancestor)) {
            // An ancestor may carry ParentHighlight without an anchor; the search then continues
            // upwards.
            if ((anchor = highlight->GetHighlightAnchor()) != nullptr) {
                break;
            }
        }
    }
    if (anchor == nullptr) {
        return;
    }
    _callbackRegistration = anchor->RegisterHighlightChangedCallback(this);
    // The two flags differ exactly when the state is wanted: highlighted with triggerOnFalse off,
    // or unhighlighted with it on.
    if (anchor->IsHighlighted() != _triggerOnFalse) {
        InvokeActions(element, QVariant());
    }
}

void IsSelectableHighlightTrigger2::HighlightChanged(bool isHighlighted) {
    if (isHighlighted != _triggerOnFalse) {
        InvokeActions(AssociatedObject(), QVariant());
    }
}

}  // namespace rewinda::uikit
