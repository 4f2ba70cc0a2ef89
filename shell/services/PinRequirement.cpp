/*
 * Decides whether an episode needs the PIN by comparing its rating with an age-band threshold.
 */
#include "shell/services/PinRequirement.h"

namespace rewinda::shell {

int PinRequirement::PinAgeRating(data::AgeBand ageBand) {
    return ageBand == data::AgeBand::Under18 ? 16 : 18;
}

bool PinRequirement::IsPinRequired(const std::shared_ptr<const data::ParentalControlSettings>& pcs,
                                   const std::shared_ptr<const data::EpisodeModel>& episode) {
    // Null settings or a null episode need no PIN; rating 16 does for Under18 but not otherwise.
    return pcs && pcs->PinExists() && episode && episode->AgeRating() >= PinAgeRating(pcs->AgeBand());
}

}  // namespace rewinda::shell
