#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

namespace rewinda::shell {

// A bitmap that loads from an address and says when it has opened.
class BitmapImage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl uriSource READ UriSource CONSTANT)
    Q_PROPERTY(int pixelWidth READ PixelWidth NOTIFY imageOpened)
    Q_PROPERTY(int pixelHeight READ PixelHeight NOTIFY imageOpened)

public:
    explicit BitmapImage(QUrl uriSource, QObject* parent = nullptr)
        : QObject(parent), _uriSource(std::move(uriSource)) {}

    const QUrl& UriSource() const { return _uriSource; }
    int PixelWidth() const { return _size.width(); }
    int PixelHeight() const { return _size.height(); }
    bool IsOpened() const { return _opened; }

    // The loader reports the decoded size here.
    void SetOpened(QSize size) {
        _size = size;
        _opened = true;
        Q_EMIT imageOpened();
    }

signals:
    void imageOpened();

private:
    QUrl _uriSource;
    QSize _size;
    bool _opened = false;
};

class IBitmapImageWrapper {
public:
    virtual ~IBitmapImageWrapper() = default;
    virtual double PixelWidth() const = 0;
    virtual void RegisterOnImageOpened(std::function<void()> handler) = 0;
    virtual std::shared_ptr<BitmapImage> Bitmap() const = 0;
    virtual void SetBitmap(std::shared_ptr<BitmapImage> bitmap) = 0;
};

class BitmapImageWrapper final : public IBitmapImageWrapper {
public:
    explicit BitmapImageWrapper(std::shared_ptr<BitmapImage> bitmap = {}) : _bitmapImage(std::move(bitmap)) {}

    // The bitmap's width in pixels; 0 without a bitmap.
    double PixelWidth() const override { return _bitmapImage ? _bitmapImage->PixelWidth() : 0.0; }
    // Runs `handler` each time the current bitmap opens; nothing without a bitmap.
    void RegisterOnImageOpened(std::function<void()> handler) override;
    std::shared_ptr<BitmapImage> Bitmap() const override { return _bitmapImage; }
    void SetBitmap(std::shared_ptr<BitmapImage> bitmap) override { _bitmapImage = std::move(bitmap); }

private:
    std::shared_ptr<BitmapImage> _bitmapImage;
};

}  // namespace rewinda::shell
