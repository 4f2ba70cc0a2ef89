#pragma once

#include "views/tiles/BrandPlayableContentTileViewModel.h"

namespace rewinda::views {

// A tile of the viewing history: an episode that can no longer be played shows its date and the
// unavailable mark instead of its running time.
class HistoryPlayableContentTileViewModel : public BrandPlayableContentTileViewModel {
    Q_OBJECT
    REWINDA_TILE_PROPERTY(Visibility, UnavailableVisibility, unavailableVisibility);
    REWINDA_TILE_PROPERTY(Visibility, PlayIconVisibility, playIconVisibility);

public:
    explicit HistoryPlayableContentTileViewModel(QObject* parent = nullptr);

protected:
    void OnContentChanged(const std::shared_ptr<QObject>& item) override;
};

}  // namespace rewinda::views
