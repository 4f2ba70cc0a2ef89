#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace rewinda::platform::xaml {

// Loaded and Unloaded for any element, attached in QML as Lifecycle.onLoaded / Lifecycle.onUnloaded.
// An element is loaded once it is part of a window's tree; both events are raised from the event loop
// after the change that caused them (so after a frame's navigated-to), and again on every re-insertion.
class Lifecycle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lifecycle is an attached type")
    QML_ATTACHED(Lifecycle)
    Q_PROPERTY(bool isLoaded READ IsLoaded NOTIFY isLoadedChanged)

public:
    explicit Lifecycle(QObject* attachee);

    static Lifecycle* qmlAttachedProperties(QObject* object);
    // The lifecycle of `item`, created on first use.
    static Lifecycle* For(QQuickItem* item);
    // The lifecycle of `item` when something already asked for it; nullptr otherwise.
    static Lifecycle* Find(const QQuickItem* item);

    bool IsLoaded() const { return _loaded; }
    QQuickItem* Element() const;

signals:
    void loaded();
    void unloaded();
    void isLoadedChanged();

private:
    void Queue(bool entered);

    QPointer<QQuickItem> _item;
    bool _loaded = false;
};

}  // namespace rewinda::platform::xaml
