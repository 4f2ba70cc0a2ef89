#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

// Holds a panel open against the back request: while `triggerElement` is visible a back press is consumed
// and the trigger turns active; when the element hides, the current page and the page in its child dialog
// may go back again and the trigger turns inactive.
class DiaglogChildBackNavigationVisibilityStateTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* triggerElement READ TriggerElement WRITE SetTriggerElement)

public:
    explicit DiaglogChildBackNavigationVisibilityStateTrigger(QObject* parent = nullptr)
        : StateTriggerBase(parent) {}
    ~DiaglogChildBackNavigationVisibilityStateTrigger() override { Detach(); }

    QQuickItem* TriggerElement() const { return _triggerElement; }
    void SetTriggerElement(QQuickItem* element);
    bool IsAttached() const { return _isAttached; }

private:
    void Detach();
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e);
    void OnVisibilityChanged();

    QPointer<QQuickItem> _triggerElement;
    bool _isAttached = false;
    QMetaObject::Connection _unloaded;
    QMetaObject::Connection _backRequested;
    QMetaObject::Connection _visibility;
};

}  // namespace rewinda::uikit
