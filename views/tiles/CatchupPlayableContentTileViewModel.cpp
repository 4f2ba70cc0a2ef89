/*
 * Fills a tile with an episode's brand title, subtitle, channel icons and availability line, on
 * top of what the base class sets for the same item.
 */
#include "views/tiles/CatchupPlayableContentTileViewModel.h"

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::views {

void CatchupPlayableContentTileViewModel::OnContentChanged(const std::shared_ptr<QObject>& item) {
    // The base runs first so that the values below replace its own, and because _availability,
    // used in the last step, is not set here.
    PlayableContentTileViewModel::OnContentChanged(item);
    const auto* episode = EpisodeOf(item);
    // An item without an episode still goes through the base, but gets none of the catch-up
    // values.
    if (episode == nullptr) {
        return;
    }
    SetBroadcastChannelVisibility(Visibility::Visible);
    SetBroadcastTimeVisibility(Visibility::Visible);
    SetSubTitleVisibility(Visibility::Visible);
    SetChannelIcons(episode->TransmissionChannelCode());
    _title = episode->BrandTitle();
    ApplySubtitle(*episode);
    _availabilitySummary = AvailabilityLine(*episode, _availability);
}

}  // namespace rewinda::views
