#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "IHighlightAnchor.h"

namespace rewinda::uikit {

// Highlighted while keyboard focus is on its element or anywhere inside it. Consumers are told on every
// change of that state, in the order they registered.
class SelfFocusedHighlightAnchor : public QObject, public IHighlightAnchor {
    Q_OBJECT

public:
    explicit SelfFocusedHighlightAnchor(QObject* parent = nullptr) : QObject(parent) {}
    ~SelfFocusedHighlightAnchor() override;

    HighlightRegistration RegisterHighlightChangedCallback(IHighlightConsumer* consumer) override;
    bool IsHighlighted() const override { return _isFocused; }
    bool IsFocused() const override { return _isFocused; }

    QQuickItem* AssociatedOBject() const { return _uiElement; }

    virtual void Attach(QQuickItem* element);
    virtual void Detach();

protected:
    virtual void _uiElement_GotFocus(QQuickItem* sender);
    void _uiElement_LostFocus();
    void InformConsumersOfChange();
    void SetFocused(bool value) { _isFocused = value; }
    void Track(QMetaObject::Connection connection) { _connections.append(connection); }

private:
    bool _isFocused = false;
    QPointer<QQuickItem> _uiElement;
    QList<HighlightRegistration> _actions;
    QList<QMetaObject::Connection> _connections;
};

}  // namespace rewinda::uikit
