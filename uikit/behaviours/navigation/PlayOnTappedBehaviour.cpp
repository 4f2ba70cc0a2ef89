/*
 * Filters events on the element it is attached to and turns a mouse release or touch end there
 * into a playback request for the stored content.
 */
#include "uikit/behaviours/navigation/PlayOnTappedBehaviour.h"

#include <QEvent>

#include "uikit/behaviours/navigation/PlaybackRequests.h"

namespace rewinda::uikit {

void PlayOnTappedBehaviour::OnAttached() {
    if (QObject* element = AssociatedObject()) {
        element->installEventFilter(this);
        _filtered = element;
    }
}

void PlayOnTappedBehaviour::OnDetaching() {
    // The QPointer reads as null once the element is destroyed, so detaching afterwards touches
    // nothing.
    if (_filtered) {
        _filtered->removeEventFilter(this);
    }
    _filtered = nullptr;
}

void PlayOnTappedBehaviour::OnTapped() {
    // An unset property is an invalid variant, and the tap then does nothing.
    if (_playableContent.isValid() && !_playableContent.isNull()) {
        PlaybackRequests::Play(_playableContent);
    }
}

bool PlayOnTappedBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _filtered &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd)) {
        OnTapped();
    }
    return false;
}

}  // namespace rewinda::uikit
