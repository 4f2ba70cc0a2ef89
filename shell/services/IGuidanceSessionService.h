#pragma once

#include <memory>

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::shell {

// Remembers, for a short session, the programmes whose guidance the viewer accepted, so that their
// episodes can play without the guidance dialog.
class IGuidanceSessionService {
public:
    virtual ~IGuidanceSessionService() = default;

    // False only within an active session for a programme accepted at this rating or higher.
    virtual bool IsPreGuidanceRequired(const std::shared_ptr<const data::EpisodeModel>& episodeModel) = 0;
    // Records the episode's programme and rating and restarts the session.
    virtual void SaveEpisode(const std::shared_ptr<const data::EpisodeModel>& episodeModel) = 0;
};

}  // namespace rewinda::shell
