/*
 * Moves focus along a row of one-character boxes as they are filled and emptied. Attaching hooks
 * the box's text signal, which drives the forward step, and installs an event filter, which drives
 * the backward step. Detaching removes the filter.
 */
#include "uikit/controls/pin/ChainedPinSegmentBehaviour.h"

#include <QKeyEvent>

namespace rewinda::uikit {

void ChainedPinSegmentBehaviour::SetNextControl(QQuickItem* control) {
    if (control != _next) {
        _next = control;
        emit nextControlChanged();
    }
}

void ChainedPinSegmentBehaviour::SetPreviousControl(QQuickItem* control) {
    if (control != _previous) {
        _previous = control;
        emit previousControlChanged();
    }
}

void ChainedPinSegmentBehaviour::OnAttached() {
    QObject* box = AssociatedObject();
    if (box->metaObject()->indexOfSignal("textChanged()") < 0) {
        return;  // not a text box
    }
    // The box's type is known only at run time, so the connection is made by signal name, after
    // the check above has proved that the signal exists.
    Track(connect(box, SIGNAL(textChanged()), this, SLOT(OnPasswordChanged())));
    box->installEventFilter(this);
    _filtered = box;
}

void ChainedPinSegmentBehaviour::OnDetaching() {
    if (_filtered) {
        _filtered->removeEventFilter(this);
    }
    _filtered = nullptr;
}

QString ChainedPinSegmentBehaviour::BoxText() const {
    return AssociatedObject() != nullptr ? AssociatedObject()->property("text").toString() : QString();
}

void ChainedPinSegmentBehaviour::OnPasswordChanged() {
    if (!BoxText().isEmpty() && _next) {
        _next->forceActiveFocus(Qt::OtherFocusReason);
    }
}

bool ChainedPinSegmentBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _filtered && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter runs before the box handles the key, so the text is what stood there
        // beforehand: erasing the last character keeps focus here, and only the next press moves
        // back.
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && BoxText().isEmpty() && _previous) {
            _previous->forceActiveFocus(Qt::OtherFocusReason);
        }
    }
    return false;
}

}  // namespace rewinda::uikit
