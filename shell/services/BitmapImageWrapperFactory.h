#pragma once

#include <QUrl>

#include <memory>

#include "platform/di/Inject.h"
#include "platform/net/HttpTransport.h"
#include "shell/services/BitmapImageWrapper.h"

namespace rewinda::shell {

class IBitmapImageWrapperFactory {
public:
    virtual ~IBitmapImageWrapperFactory() = default;
    virtual std::shared_ptr<IBitmapImageWrapper> CreateBitmapImageWrapper(const QUrl& uri) = 0;
    virtual std::shared_ptr<IBitmapImageWrapper> CreateDefaultBitmapImageWrapper() = 0;
};

// Loads web images through the HTTP transport (decoding them to learn their size); a bitmap whose
// address is not http or https, or that fails to load or decode, never opens.
class BitmapImageWrapperFactory final : public IBitmapImageWrapperFactory {
public:
    using Inject = platform::di::Deps<platform::net::HttpTransport>;
    explicit BitmapImageWrapperFactory(std::shared_ptr<platform::net::HttpTransport> transport)
        : _transport(std::move(transport)) {}

    std::shared_ptr<IBitmapImageWrapper> CreateBitmapImageWrapper(const QUrl& uri) override;
    std::shared_ptr<IBitmapImageWrapper> CreateDefaultBitmapImageWrapper() override {
        return std::make_shared<BitmapImageWrapper>();
    }

private:
    std::shared_ptr<platform::net::HttpTransport> _transport;
};

}  // namespace rewinda::shell
