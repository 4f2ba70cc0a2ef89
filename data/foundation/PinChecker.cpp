/*
 * Validates the format of a PIN and compares two PINs, which match only when both pass the same
 * format check.
 */
#include "data/foundation/PinChecker.h"

namespace rewinda::data {

bool PinChecker::CheckPinFormat(const QString& pinCode, std::optional<int> digits) {
    if (pinCode.isEmpty()) {
        return false;
    }
    // Without a digit count any non-empty length passes; with 4, both "123" and "12345" are
    // refused.
    if (digits.has_value() && pinCode.size() != *digits) {
        return false;
    }
    for (const QChar c : pinCode) {
        if (!c.isDigit()) {
            return false;
        }
    }
    return true;
}

bool PinChecker::CheckPin(const QString& pinCode1, const QString& pinCode2, std::optional<int> digits) {
    if (pinCode1.isEmpty() || pinCode2.isEmpty()) {
        return false;
    }
    if (!CheckPinFormat(pinCode1, digits) || !CheckPinFormat(pinCode2, digits)) {
        return false;
    }
    return pinCode1 == pinCode2;
}

}  // namespace rewinda::data
