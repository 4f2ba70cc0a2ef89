#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

namespace rewinda::platform::xaml {

// Something a trigger runs: Execute(sender, parameter) returns the action's result (usually none).
class TriggerAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TriggerAction is a base type")

public:
    explicit TriggerAction(QObject* parent = nullptr) : QObject(parent) {}
    virtual QVariant Execute(QObject* sender, const QVariant& parameter) = 0;
};

}  // namespace rewinda::platform::xaml
