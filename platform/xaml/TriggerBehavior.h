#pragma once

#include <QQmlListProperty>

#include "platform/xaml/Behavior.h"
#include "platform/xaml/TriggerAction.h"

namespace rewinda::platform::xaml {

// A behaviour that owns a list of actions (QML: `actions: [ ... ]`) and runs them when its condition holds.
class TriggerBehavior : public Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TriggerBehavior is a base type")
    Q_PROPERTY(QQmlListProperty<rewinda::platform::xaml::TriggerAction> actions READ Actions)
    Q_CLASSINFO("DefaultProperty", "actions")

public:
    explicit TriggerBehavior(QObject* parent = nullptr) : Behavior(parent) {}

    QQmlListProperty<TriggerAction> Actions() { return QQmlListProperty<TriggerAction>(this, &_actions); }
    const QList<TriggerAction*>& ActionList() const { return _actions; }
    void AddAction(TriggerAction* action) { _actions.append(action); }

    // Runs every action in order with `sender` and `parameter`.
    void InvokeActions(QObject* sender, const QVariant& parameter) {
        for (TriggerAction* action : std::as_const(_actions)) {
            action->Execute(sender, parameter);
        }
    }

private:
    QList<TriggerAction*> _actions;
};

}  // namespace rewinda::platform::xaml
