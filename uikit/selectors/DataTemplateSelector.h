#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

namespace rewinda::uikit {

// Chooses the template of an item shown in a container; null is the default selection (the list's own).
class DataTemplateSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DataTemplateSelector is a base type")

public:
    using QObject::QObject;
    // An item without a container keeps the default selection. May throw (a resolver's missing key).
    QQmlComponent* SelectTemplate(const QVariant& item, QQuickItem* container) const;
    // The same for layouts: a failure is logged and gives the default selection.
    Q_INVOKABLE QQmlComponent* selectTemplate(const QVariant& item, QQuickItem* container) const;

protected:
    virtual QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const = 0;
};

// Whether the object's class (without namespaces) has this name: records that the kit only recognises.
bool IsRecordNamed(const QObject* object, QStringView className);
// The object a binding value points to, or null.
QObject* ObjectOf(const QVariant& value);

}  // namespace rewinda::uikit
