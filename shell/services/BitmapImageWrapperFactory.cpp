/*
 * Creates bitmap wrappers and, for web addresses, sends a request whose image data supplies the
 * bitmap's size.
 */
#include "shell/services/BitmapImageWrapperFactory.h"

#include <QImage>

namespace rewinda::shell {

std::shared_ptr<IBitmapImageWrapper> BitmapImageWrapperFactory::CreateBitmapImageWrapper(const QUrl& uri) {
    auto bitmap = std::make_shared<BitmapImage>(uri);
    const QString scheme = uri.scheme().toLower();
    if (_transport && (scheme == u"http" || scheme == u"https")) {
        platform::net::HttpRequest request;
        request.url = uri;
        // The callback holds only a weak reference, so a pending request does not keep an
        // abandoned bitmap alive; a late result is then dropped.
        std::weak_ptr<BitmapImage> weak = bitmap;
        _transport->Send(std::move(request), [weak](platform::net::HttpResult result) {
            auto target = weak.lock();
            if (!target || !result.Succeeded()) {
                return;
            }
            const QImage image = QImage::fromData(result.response.body);
            if (!image.isNull()) {
                target->SetOpened(image.size());
            }
        });
    }
    return std::make_shared<BitmapImageWrapper>(std::move(bitmap));
}

}  // namespace rewinda::shell
