#pragma once

#include <QString>

#include "data/cms/storage/AgeBand.h"

namespace rewinda::data {

// The viewer's parental-control choice. The PIN is a secret: a record read from storage carries in
// PinCode a salted verifier of the PIN ("pbkdf2-sha256$..."), never the PIN itself. Compare a typed PIN
// with MatchesPin, not with PinCode.
class ParentalControlSettings {
public:
    virtual ~ParentalControlSettings() = default;

    virtual QString PinCode() const { return _pinCode; }
    virtual void SetPinCode(QString pinCode) { _pinCode = std::move(pinCode); }
    virtual data::AgeBand AgeBand() const { return _ageBand; }
    virtual void SetAgeBand(data::AgeBand ageBand) { _ageBand = ageBand; }

    bool PinExists() const { return !PinCode().isEmpty(); }
    // Whether `candidate` is the PIN: checked against the verifier, or compared directly when the record
    // was given a plain PIN in memory.
    bool MatchesPin(const QString& candidate) const;

protected:
    ParentalControlSettings() = default;

private:
    QString _pinCode;
    data::AgeBand _ageBand = data::AgeBand::Under18;
};

// The stored form.
class ParentalControlSettingsW8 final : public ParentalControlSettings {
public:
    ParentalControlSettingsW8() = default;
    bool ParentalControlHasBeenOffered() const { return _offered; }
    void SetParentalControlHasBeenOffered(bool offered) { _offered = offered; }

private:
    bool _offered = false;
};

}  // namespace rewinda::data
