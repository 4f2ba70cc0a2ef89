#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/HttpTransport.h"

namespace rewinda::uikit {

// Catalogue images in memory: fetched once over HTTP, decoded off the UI thread, and kept within a bound
// on their decoded size, the least recently used going first. Callers waiting for one image share its
// request; a failed fetch answers with a null image and is not remembered, so a later tile tries again.
class ImageCache : public std::enable_shared_from_this<ImageCache> {
public:
    using Callback = std::function<void(const QImage&)>;

    // 48 MB of decoded pixels: the home page's tiles with room for a few more pages.
    static constexpr qsizetype kDefaultCapacityBytes = 48LL * 1024 * 1024;
    // Images are decoded no larger than this (the hero tile at full HD).
    static constexpr QSize kMaximumSize{960, 540};

    explicit ImageCache(std::shared_ptr<platform::net::HttpTransport> transport,
                        qsizetype capacityBytes = kDefaultCapacityBytes);

    // The application's cache, over the container's transport; made on first use.
    static ImageCache& Default();
    // Replaces the application's cache (tests).
    static void SetDefault(std::shared_ptr<ImageCache> cache);

    // The cached image at once, or null; never fetches.
    QImage Cached(const QUrl& url);
    // Answers later, on the UI thread (at once when cached). Only http and https are fetched.
    void Load(const QUrl& url, Callback callback);

    qsizetype SizeBytes() const { return _images.totalCost(); }
    qsizetype CapacityBytes() const { return _images.maxCost(); }
    int Count() const { return int(_images.count()); }
    int RequestsSent() const { return _requestsSent; }

private:
    void Completed(const QUrl& url, const QImage& image);

    std::shared_ptr<platform::net::HttpTransport> _transport;
    QCache<QUrl, QImage> _images;
    QHash<QUrl, std::vector<Callback>> _waiting;
    int _requestsSent = 0;
};

}  // namespace rewinda::uikit
