#include "views/tiles/ContentTile.h"

namespace rewinda::views {

ContentTile::ContentTile(QQuickItem* parent) : QQuickItem(parent) {}

void ContentTile::SetSubtitle(const QString& value) {
    const bool changed = _subtitle != value || _subtitle.isNull() != value.isNull();
    _subtitle = value;
    SetMaxTitleLines(value.isEmpty() ? 2 : 1);
    if (changed) {
        Q_EMIT subtitleChanged();
    }
}

}  // namespace rewinda::views
