#pragma once

#include "views/tiles/PlayableContentTileViewModel.h"

namespace rewinda::views {

// A catch-up tile, and the tile of every styling without a view model of its own: brand title,
// subtitle by programme type, channel and broadcast time.
class CatchupPlayableContentTileViewModel : public PlayableContentTileViewModel {
    Q_OBJECT

public:
    using PlayableContentTileViewModel::PlayableContentTileViewModel;

protected:
    void OnContentChanged(const std::shared_ptr<QObject>& item) override;
};

}  // namespace rewinda::views
