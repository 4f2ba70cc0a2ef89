#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Follows a bound bool, inverted with isReverse, frozen with isLocked. In QML, writing isActive sets the
// input and reading it gives the trigger's state (what State.when needs): BoolTrigger { isActive:
// vm.flag }. The input starts true and nothing is reported until it first changes.
class BoolTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ IsActive WRITE SetIsActiveValue NOTIFY isActiveChanged)
    Q_PROPERTY(bool isReverse READ IsReverse WRITE SetIsReverse NOTIFY settingsChanged)
    Q_PROPERTY(bool isLocked READ IsLocked WRITE SetIsLocked NOTIFY settingsChanged)

public:
    explicit BoolTrigger(QObject* parent = nullptr) : StateTriggerBase(parent) {}

    // The input value ("IsActive").
    bool IsActiveValue() const { return _value; }
    void SetIsActiveValue(bool value);
    bool IsReverse() const { return _isReverse; }
    void SetIsReverse(bool value);
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool value);

signals:
    void settingsChanged();

private:
    void OnIsActivePropertyChanged(bool newValue);

    bool _value = true;
    bool _isReverse = false;
    bool _isLocked = false;
};

}  // namespace rewinda::uikit
