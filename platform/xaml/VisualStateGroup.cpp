/*
 * Collects the states and transitions declared in QML and hands them to an inner StateGroup, which
 * does the actual switching. GoToState writes that group's state property; its signals come back
 * through OnStateChanged, which updates _current, and the transitions' signals through
 * OnTransitionRunningChanged, which recounts those running. The inner group is built once, on
 * component completion or at the first GoToState that needs it, and objects appended after that do
 * not reach it.
 */
#include "platform/xaml/VisualStateGroup.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>

namespace rewinda::platform::xaml {

Q_LOGGING_CATEGORY(lcVisualStates, "rewinda.xaml.states")

namespace {

// The list's data pointer is the address of _states or _transitions, as passed by States() and
// Transitions(); the casts in these three helpers depend on that exact type.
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
    // The null last argument means QML can append to the list and read it but not clear it.
    return QQmlListProperty<QObject>(this, &_states, &AppendTo, &CountOf, &At, nullptr);
}

QQmlListProperty<QObject> VisualStateGroup::Transitions() {
    return QQmlListProperty<QObject>(this, &_transitions, &AppendTo, &CountOf, &At, nullptr);
}

bool VisualStateGroup::HasState(const QString& stateName) const {
    for (const QObject* state : _states) {
        // The name is read as a dynamic property because states are held as plain QObjects. An
        // empty stateName matches only a state without a name.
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
    // Keeps the call repeatable: a second pass would build another group and connect the
    // transitions again.
    if (_stateGroup) {
        return true;
    }
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        qCWarning(lcVisualStates) << "visual state group" << _name << "is not part of a QML engine";
        return false;
    }
    // Building the group from QML text avoids depending on Qt Quick's private C++ class for it.
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick\nStateGroup {}\n"), QUrl());
    // States and transitions go in before the group completes, so that a state whose `when` already holds
    // (a state trigger that is active) applies at once.
    QObject* group = component.beginCreate(qmlContext(this));
    if (group == nullptr) {
        qCWarning(lcVisualStates) << component.errorString();
        return false;
    }
    // The parent deletes the group along with this object, and C++ ownership keeps the QML engine
    // from collecting it earlier.
    group->setParent(this);
    QQmlEngine::setObjectOwnership(group, QQmlEngine::CppOwnership);
    QQmlListReference states(group, "states");
    for (QObject* state : std::as_const(_states)) {
        states.append(state);
    }
    QQmlListReference transitions(group, "transitions");
    for (QObject* transition : std::as_const(_transitions)) {
        transitions.append(transition);
        connect(transition, SIGNAL(runningChanged()), this, SLOT(OnTransitionRunningChanged()));
    }
    // Connected before completeCreate, so that a state applied during completion already reaches
    // OnStateChanged and sets _current.
    connect(group, SIGNAL(stateChanged(QString)), this, SLOT(OnStateChanged(QString)));
    _stateGroup = group;
    component.completeCreate();
    return true;
}

bool VisualStateGroup::GoToState(const QString& stateName, bool useTransitions) {
    if (!HasState(stateName)) {
        return false;
    }
    // Asking for the current state succeeds without any signal, so callers must not wait for
    // transitionCompleted in that case.
    if (stateName == _current) {
        return true;
    }
    if (!EnsureStateGroup()) {
        return false;
    }
    // The group picks its transition while the state property is being written, so disabling them
    // all around that write makes the change immediate.
    if (!useTransitions) {
        for (QObject* transition : std::as_const(_transitions)) {
            transition->setProperty("enabled", false);
        }
    }
    // Set before the write, because a transition may report runningChanged during it and the slot
    // emits this name.
    _transitionTarget = stateName;
    _stateGroup->setProperty("state", stateName);
    if (!useTransitions) {
        for (QObject* transition : std::as_const(_transitions)) {
            transition->setProperty("enabled", true);
        }
    }
    OnTransitionRunningChanged();
    // With nothing running after the switch, no later runningChanged would announce the end, so
    // completion is reported here.
    if (useTransitions && _runningTransitions == 0) {
        emit transitionCompleted(stateName);
    }
    return true;
}

void VisualStateGroup::OnStateChanged(const QString& state) {
    if (state == _current) {
        return;
    }
    // _current is replaced before the signal, so listeners that read currentState see the new
    // name.
    const QString old = std::exchange(_current, state);
    emit currentStateChanged(old, state);
}

void VisualStateGroup::OnTransitionRunningChanged() {
    // Recounts all transitions instead of tracking single changes. When the count goes 0, 1, 2, 1,
    // 0, isTransitionRunningChanged fires at the first and last step only, and transitionCompleted
    // at the last.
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
