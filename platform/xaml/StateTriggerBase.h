#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace rewinda::platform::xaml {

// Base of state triggers: a state applies while its trigger is active (QML: `State { when: t.isActive }`).
class StateTriggerBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("StateTriggerBase is a base type")
    Q_PROPERTY(bool isActive READ IsActive NOTIFY isActiveChanged)

public:
    explicit StateTriggerBase(QObject* parent = nullptr) : QObject(parent) {}

    bool IsActive() const { return _active; }

signals:
    void isActiveChanged();
    // Every report, changed or not.
    void activeReported(bool active);

protected:
    void SetActive(bool active) {
        emit activeReported(active);
        if (_active != active) {
            _active = active;
            emit isActiveChanged();
        }
    }

private:
    bool _active = false;
};

}  // namespace rewinda::platform::xaml
