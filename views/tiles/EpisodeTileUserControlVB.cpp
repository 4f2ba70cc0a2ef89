/*
 * Takes an episode directly or out of a slice item and announces it to the tile's bindings. The
 * home-screen flag is consulted only when a new slice item arrives, so it must be set before the
 * item.
 */
#include "views/tiles/EpisodeTileUserControlVB.h"

#include "data/foundation/models/ImageModel.h"

namespace rewinda::views {

EpisodeTileUserControlVB::EpisodeTileUserControlVB(QQuickItem* parent) : QQuickItem(parent) {}

void EpisodeTileUserControlVB::SetSliceItem(data::SliceItemModel* value) {
    if (_sliceItem == value) {
        return;
    }
    _sliceItem = value;
    Q_EMIT sliceItemChanged();
    SliceItemChanged();
}

void EpisodeTileUserControlVB::SliceItemChanged() {
    // The previous episode stays when the item is null or carries none.
    if (!_sliceItem || !_sliceItem->Episode()) {
        return;
    }
    const auto episode = _sliceItem->Episode();
    if (_isHomeScreen) {
        // The row's own picture, on the shared episode record; none when it is missing or unreadable.
        const auto image = _sliceItem->Image();
        // Strict parsing rejects a malformed address instead of repairing it, and the thumbnail is
        // then cleared.
        const QUrl url = image ? QUrl(image->Href(), QUrl::StrictMode) : QUrl();
        episode->SetThumbnailImageUrl(url.isValid() ? url : QUrl());
    }
    // Comes after the thumbnail is set, so listeners to episodeChanged read the new picture.
    SetEpisode(episode.get());
}

void EpisodeTileUserControlVB::SetEpisode(data::EpisodeModel* value) {
    if (_episode == value) {
        return;
    }
    _episode = value;
    Q_EMIT episodeChanged();
}

void EpisodeTileUserControlVB::SetIsHomeScreen(bool value) {
    if (_isHomeScreen != value) {
        _isHomeScreen = value;
        Q_EMIT isHomeScreenChanged();
    }
}

}  // namespace rewinda::views
