#pragma once

#include "views/tiles/PlayableContentTileViewModel.h"

namespace rewinda::views {

// An episode tile on a brand page: the episode's own name, no channel or broadcast time.
class BrandPlayableContentTileViewModel : public PlayableContentTileViewModel {
    Q_OBJECT

public:
    using PlayableContentTileViewModel::PlayableContentTileViewModel;

protected:
    void OnContentChanged(const std::shared_ptr<QObject>& item) override;
    // The brand page's rules for an episode, after the common ones.
    void ApplyBrandRules(const data::EpisodeModel& episode);
    // The personal-area lists' texts for a watched episode: its channel and brand title, then either
    // its date label (unavailable) or its subtitle and the availability line with `timeLeft`.
    void ApplyWatchedEpisodeTexts(const data::EpisodeModel& episode, bool unavailable,
                                  const QString& timeLeft);
};

}  // namespace rewinda::views
