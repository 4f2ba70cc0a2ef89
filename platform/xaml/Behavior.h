#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

namespace rewinda::platform::xaml {

// Base of behaviours declared inside an element in QML (its associated object is the element it is
// declared in) or attached from C++ with Attach. Every handler added through Track is removed by Detach,
// which also runs when the element is destroyed.
class Behavior : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Behavior is a base type")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* associatedObject READ AssociatedObject NOTIFY associatedObjectChanged)

public:
    explicit Behavior(QObject* parent = nullptr);
    ~Behavior() override;

    QObject* AssociatedObject() const { return _associated; }
    void Attach(QObject* element);
    void Detach();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void associatedObjectChanged();

protected:
    virtual void OnAttached() {}
    virtual void OnDetaching() {}
    // Remembers a connection made in OnAttached so that Detach removes it.
    void Track(QMetaObject::Connection connection);

private:
    QObject* _associated = nullptr;  // cleared by Detach, which also runs on the element's destroyed()
    QList<QMetaObject::Connection> _connections;
    QMetaObject::Connection _destroyedConnection;
};

}  // namespace rewinda::platform::xaml
