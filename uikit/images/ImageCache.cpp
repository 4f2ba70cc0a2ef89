#include "uikit/images/ImageCache.h"

#include <QBuffer>
#include <QImageReader>

#include "data/foundation/IoC.h"

namespace rewinda::uikit {

namespace {

std::shared_ptr<ImageCache>& DefaultInstance() {
    static std::shared_ptr<ImageCache> instance;
    return instance;
}

}  // namespace

ImageCache::ImageCache(std::shared_ptr<platform::net::HttpTransport> transport, qsizetype capacityBytes)
    : _transport(std::move(transport)), _images(capacityBytes) {}

ImageCache& ImageCache::Default() {
    auto& instance = DefaultInstance();
    if (!instance) {
        instance = std::make_shared<ImageCache>(data::IoC::Get<platform::net::HttpTransport>());
    }
    return *instance;
}

void ImageCache::SetDefault(std::shared_ptr<ImageCache> cache) {
    DefaultInstance() = std::move(cache);
}

QImage ImageCache::Cached(const QUrl& url) {
    const QImage* image = _images.object(url);
    return image != nullptr ? *image : QImage();
}

void ImageCache::Load(const QUrl& url, Callback callback) {
    if (const QImage* image = _images.object(url)) {
        callback(*image);
        return;
    }
    const QString scheme = url.scheme();
    if (!_transport || !url.isValid() || (scheme != u"http" && scheme != u"https")) {
        callback(QImage());
        return;
    }
    auto& waiting = _waiting[url];
    waiting.push_back(std::move(callback));
    if (waiting.size() > 1) {
        return;
    }
    platform::net::HttpRequest request;
    request.url = url;
    auto decoded = std::make_shared<QImage>();
    ++_requestsSent;
    // The transport runs the step on its own thread: decoding never holds up the UI.
    _transport->SendWithWorkerStep(
        std::move(request),
        [decoded](platform::net::HttpResult& result) {
            if (result.Succeeded()) {
                QBuffer buffer(&result.response.body);
                QImageReader reader(&buffer);
                // Catalogue masters are far larger than any tile: decode at most at tile size, which
                // bounds both the memory kept and the cost of every paint.
                const QSize size = reader.size();
                if (size.isValid() &&
                    (size.width() > kMaximumSize.width() || size.height() > kMaximumSize.height())) {
                    reader.setScaledSize(size.scaled(kMaximumSize, Qt::KeepAspectRatio));
                }
                *decoded = reader.read();
                // The decoded pixels are what the cache keeps.
                result.response.body.clear();
            }
        },
        [weak = weak_from_this(), url, decoded](platform::net::HttpResult result) {
            if (const auto self = weak.lock()) {
                self->Completed(url, result.Succeeded() ? *decoded : QImage());
            }
        });
}

void ImageCache::Completed(const QUrl& url, const QImage& image) {
    if (!image.isNull()) {
        // An image larger than the whole cache is shown but not kept.
        const qsizetype cost = image.sizeInBytes();
        if (cost <= _images.maxCost()) {
            _images.insert(url, new QImage(image), cost);
        }
    }
    const auto callbacks = _waiting.take(url);
    for (const auto& callback : callbacks) {
        callback(image);
    }
}

}  // namespace rewinda::uikit
