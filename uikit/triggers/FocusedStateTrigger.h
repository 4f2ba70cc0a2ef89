#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Active while keyboard focus is on sourceElement or anywhere inside it.
class FocusedStateTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickItem* sourceElement READ SourceElement WRITE SetSourceElement NOTIFY sourceElementChanged)

public:
    explicit FocusedStateTrigger(QObject* parent = nullptr) : StateTriggerBase(parent) {}

    QQuickItem* SourceElement() const { return _source; }
    void SetSourceElement(QQuickItem* element);

signals:
    void sourceElementChanged();

private:
    void SourceElementChanged(QQuickItem* oldElement, QQuickItem* newElement);

    QPointer<QQuickItem> _source;
    QMetaObject::Connection _gotFocus;
    QMetaObject::Connection _lostFocus;
};

}  // namespace rewinda::uikit
