#pragma once

#include "views/tiles/BrandPlayableContentTileViewModel.h"

namespace rewinda::views {

// A continue-watching tile: its item carries the new-series, new-episode, next-episode and expiry
// marks, and the action reads as play, resume or watched.
class ContinueWatchingPlayableContentTileViewModel : public BrandPlayableContentTileViewModel {
    Q_OBJECT
    REWINDA_TILE_PROPERTY(Visibility, NewSeriesVisibility, newSeriesVisibility);
    REWINDA_TILE_PROPERTY(Visibility, NewEpisodeVisibility, newEpisodeVisibility);
    REWINDA_TILE_PROPERTY(Visibility, NextEpisodeVisibility, nextEpisodeVisibility);
    REWINDA_TILE_PROPERTY(Visibility, WatchedTextVisibility, watchedTextVisibility);
    REWINDA_TILE_PROPERTY(Visibility, UnavailableVisibility, unavailableVisibility);
    REWINDA_TILE_PROPERTY(Visibility, PlayIconVisibility, playIconVisibility);
    REWINDA_TILE_PROPERTY(QString, TimeLeft, timeLeft);

public:
    explicit ContinueWatchingPlayableContentTileViewModel(QObject* parent = nullptr);

protected:
    void OnContentChanged(const std::shared_ptr<QObject>& item) override;
};

}  // namespace rewinda::views
