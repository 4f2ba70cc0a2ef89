#include "views/tiles/ContentTile.h"

namespace rewinda::views {

ContentTile::ContentTile(QQuickItem* parent) : QQuickItem(parent) {
    // The defaults the layouts expect before anything is set: marks hidden, two title lines, no
    // autoplay count.
    for (Visibility* mark : {&_guidanceOverlayVisibility, &_playVisibility, &_progressVisibility,
                             &_newSeriesVisibility, &_newEpisodeVisibility, &_nextEpisodeVisibility,
                             &_aboutToExpireVisibility, &_unavailableVisibility}) {
        *mark = Visibility::Collapsed;
    }
    _maxTitleLines = 2;
    _autoplayMaxCount = -1;
}

void ContentTile::SetSubtitle(const QString& value) {
    const bool changed = _subtitle != value || _subtitle.isNull() != value.isNull();
    _subtitle = value;
    SetMaxTitleLines(value.isEmpty() ? 2 : 1);
    if (changed) {
        Q_EMIT subtitleChanged();
    }
}

}  // namespace rewinda::views
