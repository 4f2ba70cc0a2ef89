#pragma once

#include <QVariant>

#include <memory>

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::views {

// Where a section of the brand page sends the viewer: the application's current frame (the one the
// brand page itself is shown in), never the section frame. Playback requests start the workflow.
void NavigateFromBrandSection(const QVariant& parameter);

class CoreView;
// Opens the about-this-episode dialog over a section page.
void ShowAboutThisEpisode(CoreView& section, const std::shared_ptr<data::EpisodeModel>& episode);

}  // namespace rewinda::views
