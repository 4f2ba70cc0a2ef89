/*
 * Attaches image-opened handlers to the wrapped bitmap.
 */
#include "shell/services/BitmapImageWrapper.h"

namespace rewinda::shell {

void BitmapImageWrapper::RegisterOnImageOpened(std::function<void()> handler) {
    if (!_bitmapImage || !handler) {
        return;
    }
    // The connection belongs to this bitmap: a later SetBitmap does not carry the handler over.
    QObject::connect(_bitmapImage.get(), &BitmapImage::imageOpened, _bitmapImage.get(), std::move(handler));
}

}  // namespace rewinda::shell
