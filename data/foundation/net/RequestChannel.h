#pragma once

#include <memory>

namespace rewinda::platform::net {
class HttpTransport;
}
namespace rewinda::platform::mvvm {
class Messenger;
}
namespace rewinda::platform::system {
class Dispatcher;
}

namespace rewinda::data {

class ReplyReader;

// What a request maker and its requests still in flight share: where requests go, where failures
// found before sending are delivered, where replies are read and where error pages are asked for.
struct RequestChannel {
    // An empty `messenger` means the application-wide one.
    RequestChannel(std::shared_ptr<platform::net::HttpTransport> transport,
                   std::shared_ptr<platform::system::Dispatcher> dispatcher,
                   std::shared_ptr<platform::mvvm::Messenger> messenger);

    std::shared_ptr<platform::net::HttpTransport> transport;
    std::shared_ptr<platform::system::Dispatcher> dispatcher;
    std::shared_ptr<platform::mvvm::Messenger> messenger;
    // Where replies are decoded and read, off the UI thread; every outcome passes it, so that
    // callbacks keep the order of the replies.
    std::shared_ptr<ReplyReader> reader;
};

}  // namespace rewinda::data
