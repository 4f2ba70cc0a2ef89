/*
 * Serves images by URL from a bounded memory cache and fetches the ones it lacks. Load answers at
 * once or queues the callback; the first waiter sends the request, a pool thread decodes the body,
 * and the image is posted to the application object's thread, where Completed stores it and
 * answers the waiters. The background steps hold weak pointers, so they do not keep the cache
 * alive.
 */
#include "uikit/images/ImageCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QThreadPool>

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
    // An empty pointer counts as not made yet, so SetDefault with null makes the next call build a
    // new cache.
    if (!instance) {
        instance = std::make_shared<ImageCache>(data::IoC::Get<platform::net::HttpTransport>());
    }
    return *instance;
}

void ImageCache::SetDefault(std::shared_ptr<ImageCache> cache) {
    DefaultInstance() = std::move(cache);
}

QImage ImageCache::Cached(const QUrl& url) {
    // The lookup also marks the entry as recently used, which delays its eviction.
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
    // The first caller makes the list one long and goes on to send. A second caller for the same
    // URL makes it two and returns, to be answered by the request already under way.
    if (waiting.size() > 1) {
        return;
    }
    platform::net::HttpRequest request;
    request.url = url;
    ++_requestsSent;
    // Needs a cache owned by a shared_ptr; otherwise this pointer is empty and fetched images
    // never reach their callers.
    std::weak_ptr<ImageCache> weak = weak_from_this();
    _transport->Send(std::move(request), [weak, url](platform::net::HttpResult result) {
        if (!result.Succeeded()) {
            if (const auto self = weak.lock()) {
                self->Completed(url, QImage());
            }
            return;
        }
        // Decoded on the thread pool: neither the UI thread nor the network thread waits for it.
        QThreadPool::globalInstance()->start([weak, url, body = std::move(result.response.body)]() mutable {
            QBuffer buffer(&body);
            QImageReader reader(&buffer);
            // Catalogue masters are far larger than any tile: decode at most at tile size, which bounds
            // both the memory kept and the cost of every paint.
            const QSize size = reader.size();
            // A 1920 by 1080 image is decoded at 960 by 540, a 1000 by 2000 one at 270 by 540.
            // When the reader cannot tell the size beforehand, no scaling is set.
            if (size.isValid() &&
                (size.width() > kMaximumSize.width() || size.height() > kMaximumSize.height())) {
                reader.setScaledSize(size.scaled(kMaximumSize, Qt::KeepAspectRatio));
            }
            QImage image = reader.read();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak, url, image = std::move(image)] {
                    if (const auto self = weak.lock()) {
                        self->Completed(url, image);
                    }
                },
                Qt::QueuedConnection);
        });
    });
}

void ImageCache::Completed(const QUrl& url, const QImage& image) {
    if (!image.isNull()) {
        // An image larger than the whole cache is shown but not kept.
        const qsizetype cost = image.sizeInBytes();
        if (cost <= _images.maxCost()) {
            // The cache owns the new QImage and deletes it on eviction; the copy shares its pixels
            // with the image given to the callbacks.
            _images.insert(url, new QImage(image), cost);
        }
    }
    // Taken out before the calls, because a callback may call Load again. After a failed fetch
    // that call must find no waiters, or it would not send a new request.
    const auto callbacks = _waiting.take(url);
    for (const auto& callback : callbacks) {
        callback(image);
    }
}

}  // namespace rewinda::uikit
