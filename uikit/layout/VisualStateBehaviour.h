#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace rewinda::uikit {

// Attached to a control: VisualStateBehaviour.stateName: "Wide" moves the control to that visual state,
// with transitions, whenever the name changes to a non-empty text.
class VisualStateBehaviour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("VisualStateBehaviour is an attached type")
    QML_ATTACHED(VisualStateBehaviour)
    Q_PROPERTY(QString stateName READ StateName WRITE SetStateName NOTIFY stateNameChanged)

public:
    explicit VisualStateBehaviour(QObject* element) : QObject(element) {}
    static VisualStateBehaviour* qmlAttachedProperties(QObject* object);

    QString StateName() const { return _stateName; }
    void SetStateName(const QString& name);

signals:
    void stateNameChanged();

private:
    QString _stateName;
};

}  // namespace rewinda::uikit
