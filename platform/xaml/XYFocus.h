#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// Directional focus targets of an element (QML: XYFocus.left: otherItem). An arrow key that nobody
// handled moves focus to the focused element's target for that direction, when it has one.
class XYFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("XYFocus is an attached type")
    QML_ATTACHED(XYFocus)
    Q_PROPERTY(QQuickItem* up READ Up WRITE SetUp NOTIFY changed)
    Q_PROPERTY(QQuickItem* down READ Down WRITE SetDown NOTIFY changed)
    Q_PROPERTY(QQuickItem* left READ Left WRITE SetLeft NOTIFY changed)
    Q_PROPERTY(QQuickItem* right READ Right WRITE SetRight NOTIFY changed)

public:
    explicit XYFocus(QObject* element) : QObject(element) {}

    static XYFocus* qmlAttachedProperties(QObject* object);
    static XYFocus* For(QObject* element);
    static XYFocus* Find(const QObject* element);
    // The target of `element` in `direction` (Up, Down, Left, Right), or nullptr.
    static QQuickItem* TargetOf(const QObject* element, FocusNavigationDirection direction);

    QQuickItem* Up() const { return _up; }
    QQuickItem* Down() const { return _down; }
    QQuickItem* Left() const { return _left; }
    QQuickItem* Right() const { return _right; }
    void SetUp(QQuickItem* item);
    void SetDown(QQuickItem* item);
    void SetLeft(QQuickItem* item);
    void SetRight(QQuickItem* item);

signals:
    void changed();

private:
    void Assign(QPointer<QQuickItem>& slot, QQuickItem* item);

    QPointer<QQuickItem> _up;
    QPointer<QQuickItem> _down;
    QPointer<QQuickItem> _left;
    QPointer<QQuickItem> _right;
};

}  // namespace rewinda::platform::xaml
