#include "data/cms/storage/ParentalControlSettings.h"

#include "data/cms/storage/PinVerifier.h"

namespace rewinda::data {

bool ParentalControlSettings::MatchesPin(const QString& candidate) const {
    const QString stored = PinCode();
    if (stored.isEmpty()) {
        return false;
    }
    if (PinVerifier::IsVerifier(stored)) {
        return PinVerifier::Matches(stored, candidate);
    }
    return stored == candidate;
}

}  // namespace rewinda::data
