/*
 * Paints one image obtained from the shared cache, or a flat colour while it has none. SetSource
 * drops the old picture and asks the cache; the answer sets picture and status and schedules a
 * repaint. An answer may come after the source has changed or the item has died, so it is checked
 * against the wanted URL first.
 */
#include "uikit/images/CatalogueImage.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>

#include "uikit/images/ImageCache.h"

namespace rewinda::uikit {

CatalogueImage::CatalogueImage(QQuickItem* parent)
    : QQuickPaintedItem(parent), _placeholderColor(Qt::transparent), _wanted(std::make_shared<QUrl>()) {
    setAntialiasing(true);
}

CatalogueImage::~CatalogueImage() {
    _wanted.reset();
}

void CatalogueImage::SetSource(const QUrl& value) {
    if (_source == value) {
        return;
    }
    _source = value;
    *_wanted = value;
    _image = QImage();
    Q_EMIT sourceChanged();
    update();
    if (value.isEmpty()) {
        SetStatus(Status::Null);
        return;
    }
    // Set before Load, because a cached image is answered inside that call; setting it afterwards
    // would overwrite Ready with Loading.
    SetStatus(Status::Loading);
    std::weak_ptr<QUrl> wanted = _wanted;
    QPointer<CatalogueImage> self(this);
    ImageCache::Default().Load(value, [self, wanted, value](const QImage& image) {
        const auto current = wanted.lock();
        // If the source went from A to B while A was loading, A's answer finds B here and is
        // dropped.
        if (!self || !current || *current != value) {
            return;
        }
        self->_image = image;
        self->SetStatus(image.isNull() ? Status::Error : Status::Ready);
        self->update();
    });
}

void CatalogueImage::SetPlaceholderColor(const QColor& value) {
    if (_placeholderColor == value) {
        return;
    }
    _placeholderColor = value;
    Q_EMIT placeholderColorChanged();
    update();
}

void CatalogueImage::SetStatus(Status value) {
    if (_status != value) {
        _status = value;
        Q_EMIT statusChanged();
    }
}

void CatalogueImage::paint(QPainter* painter) {
    const QRectF target = boundingRect();
    if (_image.isNull()) {
        painter->fillRect(target, _placeholderColor);
        return;
    }
    // Crop the image to the item's proportions, centred.
    const QSizeF imageSize = _image.size();
    // The larger ratio makes the image cover the item. For a 960 by 540 image in a 200 by 200 item
    // it is 200 / 540, so a 540 by 540 part is shown, starting at x = 210.
    const qreal scale = std::max(target.width() / imageSize.width(), target.height() / imageSize.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    const QRectF sourceRect((imageSize.width() - shown.width()) / 2,
                            (imageSize.height() - shown.height()) / 2, shown.width(), shown.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, _image, sourceRect);
}

}  // namespace rewinda::uikit
