#pragma once

#include <QString>

namespace rewinda::data {

// The stored form of a PIN: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (Base64 salt and hash), so that
// the file never holds the PIN.
class PinVerifier {
public:
    static QString Create(const QString& pin);
    static bool IsVerifier(const QString& text);
    // False for a text that is not a well-formed verifier.
    static bool Matches(const QString& verifier, const QString& candidate);
};

}  // namespace rewinda::data
