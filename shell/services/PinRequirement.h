#pragma once

#include <memory>

#include "data/cms/storage/ParentalControlSettings.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::shell {

// When an episode needs the parental-control PIN: a PIN is set and the episode's age rating reaches the
// protected band (16 and above for Under18, 18 and above for Over18).
class PinRequirement {
public:
    static int PinAgeRating(data::AgeBand ageBand);
    static bool IsPinRequired(const std::shared_ptr<const data::ParentalControlSettings>& pcs,
                              const std::shared_ptr<const data::EpisodeModel>& episode);
};

}  // namespace rewinda::shell
