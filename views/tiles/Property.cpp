/*
 * Stores two bindable texts and signals only a real change, so a binding that writes back the same
 * text cannot loop.
 */
#include "views/tiles/Property.h"

namespace rewinda::views {

Property::Property(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    // Hover and touch have their own switches, separate from mouse buttons.
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
}

void Property::SetTitle(const QString& value) {
    if (_title != value) {
        _title = value;
        Q_EMIT titleChanged();
    }
}

void Property::SetValue(const QString& value) {
    if (_value != value) {
        _value = value;
        Q_EMIT valueChanged();
    }
}

}  // namespace rewinda::views
