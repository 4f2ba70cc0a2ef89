#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>

namespace rewinda::platform::xaml {

// A named set of mutually exclusive visual states of one element, declared inside it:
//   VisualStateGroup { name: "LayoutStates"; states: [ State { name: "Wide"; PropertyChanges {...} } ]
//                      transitions: [ Transition {...} ] }
// It drives a Qt Quick StateGroup; transitions only run when GoToState asks for them. A state may also
// follow a state trigger (`when: trigger.isActive`); currentState then follows too.
class VisualStateGroup : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    Q_PROPERTY(QString currentState READ CurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QQmlListProperty<QObject> states READ States)
    Q_PROPERTY(QQmlListProperty<QObject> transitions READ Transitions)
    Q_PROPERTY(bool isTransitionRunning READ IsTransitionRunning NOTIFY isTransitionRunningChanged)

public:
    explicit VisualStateGroup(QObject* parent = nullptr);
    ~VisualStateGroup() override;

    QString Name() const { return _name; }
    void SetName(const QString& name);
    QString CurrentState() const { return _current; }

    bool HasState(const QString& stateName) const;
    QStringList StateNames() const;
    // Moves to `stateName` (which must be one of this group's states). False when there is no such state.
    bool GoToState(const QString& stateName, bool useTransitions);
    bool IsTransitionRunning() const { return _runningTransitions > 0; }

    QQmlListProperty<QObject> States();
    QQmlListProperty<QObject> Transitions();

    void classBegin() override;
    void componentComplete() override;

signals:
    void nameChanged();
    // After the state has changed (old name, new name); transitions may still be running.
    void currentStateChanged(const QString& oldState, const QString& newState);
    // When the transitions started by a GoToState have all finished.
    void transitionCompleted(const QString& state);
    void isTransitionRunningChanged();

private slots:
    void OnTransitionRunningChanged();
    void OnStateChanged(const QString& state);

private:
    bool EnsureStateGroup();

    QString _name;
    QString _current;
    QList<QObject*> _states;
    QList<QObject*> _transitions;
    QPointer<QObject> _stateGroup;
    int _runningTransitions = 0;
    QString _transitionTarget;
};

}  // namespace rewinda::platform::xaml
