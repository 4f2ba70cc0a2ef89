/*
 * Turns window changes of a Qt Quick item into loaded and unloaded signals, at most one per real
 * transition. The constructor watches the item and calls Queue, which posts each change through
 * UiThread and checks it against _loaded before emitting.
 */
#include "platform/xaml/Lifecycle.h"

#include <QQuickItem>
#include <QQuickWindow>
#include "platform/xaml/AttachedProperties.h"

#include "platform/xaml/UiThread.h"

namespace rewinda::platform::xaml {

Lifecycle::Lifecycle(QObject* attachee) : QObject(attachee), _item(qobject_cast<QQuickItem*>(attachee)) {
    if (!_item) {
        return;
    }
    connect(_item, &QQuickItem::windowChanged, this,
            [this](QQuickWindow* window) { Queue(window != nullptr); });
    // An item that is already in a window sends no windowChanged for it, so its entry is queued by
    // hand.
    if (_item->window() != nullptr) {
        Queue(true);
    }
}

Lifecycle* Lifecycle::qmlAttachedProperties(QObject* object) {
    return AttachedProperties::Get<Lifecycle>(object, true);
}

Lifecycle* Lifecycle::For(QQuickItem* item) {
    return AttachedProperties::Get<Lifecycle>(item, true);
}

Lifecycle* Lifecycle::Find(const QQuickItem* item) {
    return AttachedProperties::Find<Lifecycle>(item);
}

QQuickItem* Lifecycle::Element() const {
    return _item;
}

void Lifecycle::Queue(bool entered) {
    // Every change is replayed in order, so leaving and re-entering within one call still gives
    // Unloaded then Loaded, while entering and leaving again gives neither.
    UiThread::Post([self = QPointer<Lifecycle>(this), entered]() {
        // Either pointer can have become null by the time the post runs.
        if (!self || !self->_item) {
            return;
        }
        // For enter then leave, the first call finds no window and the second finds _loaded still
        // false, so neither emits.
        if (entered && !self->_loaded && self->_item->window() != nullptr) {
            self->_loaded = true;
            emit self->isLoadedChanged();
            emit self->loaded();
        } else if (!entered && self->_loaded) {
            self->_loaded = false;
            emit self->isLoadedChanged();
            emit self->unloaded();
        }
    });
}

}  // namespace rewinda::platform::xaml
