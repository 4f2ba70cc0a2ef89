/*
 * Ties a behaviour to one element at a time: Attach releases the previous element before taking
 * the next, and Detach undoes the connections handed to Track.
 */
#include "platform/xaml/Behavior.h"

namespace rewinda::platform::xaml {

Behavior::Behavior(QObject* parent) : QObject(parent) {}

Behavior::~Behavior() {
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    disconnect(_destroyedConnection);
}

void Behavior::componentComplete() {
    // An element set earlier through Attach takes precedence over the QML parent.
    if (!_associated && parent() != nullptr) {
        Attach(parent());
    }
}

void Behavior::Attach(QObject* element) {
    if (element == _associated) {
        return;
    }
    Detach();
    if (element == nullptr) {
        return;
    }
    _associated = element;
    // By the time destroyed() arrives the element's derived parts are gone, so OnDetaching may
    // treat it only as a plain QObject.
    _destroyedConnection = connect(element, &QObject::destroyed, this, [this] { Detach(); });
    emit associatedObjectChanged();
    OnAttached();
}

void Behavior::Detach() {
    if (!_associated) {
        return;
    }
    // Runs first, while AssociatedObject still returns the element.
    OnDetaching();
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    _connections.clear();
    disconnect(_destroyedConnection);
    _associated = nullptr;
    emit associatedObjectChanged();
}

void Behavior::Track(QMetaObject::Connection connection) {
    _connections.append(connection);
}

}  // namespace rewinda::platform::xaml
