#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/xaml/TriggerBehavior.h"

namespace rewinda::uikit {

// Runs its actions on the element it is declared in whenever one of its flags changes while the viewer has
// entered a PIN and the PIN is valid.
class CorrectPinEnteredTrigger : public platform::xaml::TriggerBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasUserEnteredPin READ HasUserEnteredPin WRITE SetHasUserEnteredPin NOTIFY
                   hasUserEnteredPinChanged)
    Q_PROPERTY(bool pinIsValid READ PinIsValid WRITE SetPinIsValid NOTIFY pinIsValidChanged)

public:
    explicit CorrectPinEnteredTrigger(QObject* parent = nullptr) : TriggerBehavior(parent) {}

    bool HasUserEnteredPin() const { return _hasUserEnteredPin; }
    void SetHasUserEnteredPin(bool value);
    bool PinIsValid() const { return _pinIsValid; }
    void SetPinIsValid(bool value);

signals:
    void hasUserEnteredPinChanged();
    void pinIsValidChanged();

private:
    void Evaluate(const QString& changed);

    bool _hasUserEnteredPin = false;
    bool _pinIsValid = false;
};

}  // namespace rewinda::uikit
