#include "views/tiles/HistoryPlayableContentTileViewModel.h"

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::views {

HistoryPlayableContentTileViewModel::HistoryPlayableContentTileViewModel(QObject* parent)
    : BrandPlayableContentTileViewModel(parent) {
    _unavailableVisibility = Visibility::Collapsed;
    _playIconVisibility = Visibility::Collapsed;
}

void HistoryPlayableContentTileViewModel::OnContentChanged(const std::shared_ptr<QObject>& item) {
    const auto* episode = EpisodeOf(item);
    // The history holds episodes only; anything else leaves the tile as it was.
    if (episode == nullptr) {
        return;
    }
    const bool unavailable = episode->AssetInfoServiceUrl().isEmpty();
    SetUnavailableVisibility(unavailable ? Visibility::Visible : Visibility::Collapsed);
    // The play icon stays hidden on history tiles.
    SetPlayIconVisibility(Visibility::Collapsed);
    BrandPlayableContentTileViewModel::OnContentChanged(item);
    ApplyWatchedEpisodeTexts(*episode, unavailable, _availability);
}

}  // namespace rewinda::views
