#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace rewinda::uikit {

// A catalogue picture that never holds up the UI: the placeholder colour shows until the image has
// arrived through the image cache, and stays when it cannot be fetched. The image fills the item,
// cropped to keep its proportions.
class CatalogueImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor placeholderColor READ PlaceholderColor WRITE SetPlaceholderColor NOTIFY
                   placeholderColorChanged)
    Q_PROPERTY(Status status READ GetStatus NOTIFY statusChanged)

public:
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit CatalogueImage(QQuickItem* parent = nullptr);
    ~CatalogueImage() override;

    QUrl Source() const { return _source; }
    void SetSource(const QUrl& value);
    QColor PlaceholderColor() const { return _placeholderColor; }
    void SetPlaceholderColor(const QColor& value);
    Status GetStatus() const { return _status; }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void placeholderColorChanged();
    void statusChanged();

private:
    void SetStatus(Status value);

    QUrl _source;
    QColor _placeholderColor;
    QImage _image;
    Status _status = Status::Null;
    // Tells a late answer whether this item still wants it.
    std::shared_ptr<QUrl> _wanted;
};

}  // namespace rewinda::uikit
