#include "uikit/triggers/BoolTrigger.h"

namespace rewinda::uikit {

void BoolTrigger::SetIsActiveValue(bool value) {
    if (_value == value) {
        return;
    }
    _value = value;
    OnIsActivePropertyChanged(value);
}

void BoolTrigger::OnIsActivePropertyChanged(bool newValue) {
    if (_isLocked) {
        return;
    }
    SetActive(_isReverse ? !newValue : newValue);
}

void BoolTrigger::SetIsReverse(bool value) {
    if (_isReverse != value) {
        _isReverse = value;
        emit settingsChanged();
    }
}

void BoolTrigger::SetIsLocked(bool value) {
    if (_isLocked != value) {
        _isLocked = value;
        emit settingsChanged();
    }
}

}  // namespace rewinda::uikit
