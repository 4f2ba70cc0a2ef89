/*
 * Invokes its actions when a change to either flag leaves both true, passing on the name of the
 * flag that changed. Setting hasUserEnteredPin and then pinIsValid therefore invokes them once,
 * with "pinIsValid"; setting an unchanged value does nothing.
 */
#include "uikit/controls/pin/CorrectPinEnteredTrigger.h"

namespace rewinda::uikit {

void CorrectPinEnteredTrigger::SetHasUserEnteredPin(bool value) {
    if (value != _hasUserEnteredPin) {
        _hasUserEnteredPin = value;
        emit hasUserEnteredPinChanged();
        Evaluate(QStringLiteral("hasUserEnteredPin"));
    }
}

void CorrectPinEnteredTrigger::SetPinIsValid(bool value) {
    if (value != _pinIsValid) {
        _pinIsValid = value;
        emit pinIsValidChanged();
        Evaluate(QStringLiteral("pinIsValid"));
    }
}

void CorrectPinEnteredTrigger::Evaluate(const QString& changed) {
    if (_hasUserEnteredPin && _pinIsValid) {
        InvokeActions(AssociatedObject(), changed);
    }
}

}  // namespace rewinda::uikit
