/*
 * Stores the highlight mode of an element and builds the matching anchor for it. Assigning a mode
 * through SetSelfHighlight creates and attaches an anchor, then publishes it through
 * SetHighlightAnchor, where Find lets triggers further down the tree reach it.
 */
#include "uikit/focus/ParentHighlight.h"

#include <QQuickItem>

#include "platform/xaml/AttachedProperties.h"
#include "uikit/focus/FocusPointerHighlightAnchor.h"

namespace rewinda::uikit {

ParentHighlight* ParentHighlight::qmlAttachedProperties(QObject* object) {
    return platform::xaml::AttachedProperties::Get<ParentHighlight>(object, true);
}

ParentHighlight* ParentHighlight::Find(const QObject* element) {
    return platform::xaml::AttachedProperties::Find<ParentHighlight>(element);
}

IHighlightAnchor* ParentHighlight::GetHighlightAnchor() const {
    return _anchor.data();
}

void ParentHighlight::SetHighlightAnchor(SelfFocusedHighlightAnchor* anchor) {
    if (_anchor != anchor) {
        _anchor = anchor;
        emit highlightAnchorChanged();
    }
}

void ParentHighlight::SetSelfHighlight(ParentHighlightTriggerMode mode) {
    // The mode starts empty, so assigning FocusOnly the first time still differs and creates an
    // anchor, although the getter already reads FocusOnly.
    if (_mode == mode) {
        return;
    }
    _mode = mode;
    emit selfHighlightChanged();
    SelfHighlightPropertyChanged(mode);
}

void ParentHighlight::SelfHighlightPropertyChanged(ParentHighlightTriggerMode mode) {
    // The anchor lives with the element (this attached object is its child); an earlier one stays.
    SelfFocusedHighlightAnchor* anchor = mode == ParentHighlightTriggerMode::FocusOrPointerOver
                                             ? new FocusPointerHighlightAnchor(this)
                                             : new SelfFocusedHighlightAnchor(this);
    // Attaching precedes publishing, so whoever reacts to highlightAnchorChanged gets an anchor
    // that is already attached.
    anchor->Attach(qobject_cast<QQuickItem*>(parent()));
    SetHighlightAnchor(anchor);
}

}  // namespace rewinda::uikit
