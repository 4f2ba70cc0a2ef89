#pragma once

#include <QString>

#include <optional>

namespace rewinda::data {

// Parental-control PIN rules. A digit is any Unicode decimal digit (general category Nd), so the digits of
// other scripts count; the length is counted in UTF-16 code units.
class PinChecker {
public:
    static bool CheckPinFormat(const QString& pinCode, std::optional<int> digits = std::nullopt);
    // Both well formed (with the same digit count) and equal character by character.
    static bool CheckPin(const QString& pinCode1, const QString& pinCode2,
                         std::optional<int> digits = std::nullopt);
};

}  // namespace rewinda::data
