#include "platform/xaml/VisualStateGroup.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>

namespace rewinda::platform::xaml {

Q_LOGGING_CATEGORY(lcVisualStates, "rewinda.xaml.states")

namespace {

void AppendTo(QQmlListProperty<QObject>* list, QObject* object) {
    static_cast<QList<QObject*>*>(list->data)->append(object);
}

qsizetype CountOf(QQmlListProperty<QObject>* list) {
    return static_cast<QList<QObject*>*>(list->data)->size();
}

QObject* At(QQmlListProperty<QObject>* list, qsizetype index) {
    return static_cast<QList<QObject*>*>(list->data)->at(index);
}

}  // namespace

VisualStateGroup::VisualStateGroup(QObject* parent) : QObject(parent) {}

VisualStateGroup::~VisualStateGroup() = default;

void VisualStateGroup::SetName(const QString& name) {
    if (_name == name) {
        return;
    }
    _name = name;
    emit nameChanged();
}

QQmlListProperty<QObject> VisualStateGroup::States() {
    return QQmlListProperty<QObject>(this, &_states, &AppendTo, &CountOf, &At, nullptr);
}

QQmlListProperty<QObject> VisualStateGroup::Transitions() {
    return QQmlListProperty<QObject>(this, &_transitions, &AppendTo, &CountOf, &At, nullptr);
}

bool VisualStateGroup::HasState(const QString& stateName) const {
    for (const QObject* state : _states) {
        if (state->property("name").toString() == stateName) {
            return true;
        }
    }
    return false;
}

QStringList VisualStateGroup::StateNames() const {
    QStringList names;
    for (const QObject* state : _states) {
        names.append(state->property("name").toString());
    }
    return names;
}

void VisualStateGroup::classBegin() {}

void VisualStateGroup::componentComplete() {
    EnsureStateGroup();
}

bool VisualStateGroup::EnsureStateGroup() {
    if (_stateGroup) {
        return true;
    }
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        qCWarning(lcVisualStates) << "visual state group" << _name << "is not part of a QML engine";
        return false;
    }
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick\nStateGroup {}\n"), QUrl());
    QObject* group = component.create(qmlContext(this));
    if (group == nullptr) {
        qCWarning(lcVisualStates) << component.errorString();
        return false;
    }
    group->setParent(this);
    QQmlEngine::setObjectOwnership(group, QQmlEngine::CppOwnership);
    QQmlListReference states(group, "states");
    for (QObject* state : std::as_const(_states)) {
        states.append(state);
    }
    QQmlListReference transitions(group, "transitions");
    for (QObject* transition : std::as_const(_transitions)) {
        transitions.append(transition);
        const int index = transition->metaObject()->indexOfSignal("runningChanged()");
        if (index >= 0) {
            connect(transition, transition->metaObject()->method(index), this,
                    metaObject()->method(metaObject()->indexOfSlot("OnTransitionRunningChanged()")));
        }
    }
    _stateGroup = group;
    return true;
}

bool VisualStateGroup::GoToState(const QString& stateName, bool useTransitions) {
    if (!HasState(stateName)) {
        return false;
    }
    if (stateName == _current) {
        return true;
    }
    if (!EnsureStateGroup()) {
        return false;
    }
    if (!useTransitions) {
        for (QObject* transition : std::as_const(_transitions)) {
            transition->setProperty("enabled", false);
        }
    }
    _transitionTarget = stateName;
    _stateGroup->setProperty("state", stateName);
    if (!useTransitions) {
        for (QObject* transition : std::as_const(_transitions)) {
            transition->setProperty("enabled", true);
        }
    }
    const QString old = std::exchange(_current, stateName);
    emit currentStateChanged(old, stateName);
    OnTransitionRunningChanged();
    if (useTransitions && _runningTransitions == 0) {
        emit transitionCompleted(stateName);
    }
    return true;
}

void VisualStateGroup::OnTransitionRunningChanged() {
    const int wasRunning = _runningTransitions;
    _runningTransitions = 0;
    for (const QObject* transition : std::as_const(_transitions)) {
        if (transition->property("running").toBool()) {
            ++_runningTransitions;
        }
    }
    if ((wasRunning > 0) != (_runningTransitions > 0)) {
        emit isTransitionRunningChanged();
    }
    if (wasRunning > 0 && _runningTransitions == 0) {
        emit transitionCompleted(_transitionTarget);
    }
}

}  // namespace rewinda::platform::xaml
