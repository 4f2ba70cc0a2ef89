/*
 * Passes its three arguments on to the base request maker, then sets the fixed user agent in the
 * constructor body, once the base is complete, so that an instance carries it from the start.
 */
#pragma once

#include "data/foundation/net/VelmoraNetworkRequestMaker.h"

namespace rewinda::data {

// The application's request maker: identifies itself as "uwp".
class UwpVelmoraNetworkRequestMaker final : public VelmoraNetworkRequestMaker {
public:
    UwpVelmoraNetworkRequestMaker(std::shared_ptr<platform::net::HttpTransport> transport,
                                  std::shared_ptr<platform::system::Dispatcher> dispatcher,
                                  std::shared_ptr<platform::mvvm::Messenger> messenger = {})
        : VelmoraNetworkRequestMaker(std::move(transport), std::move(dispatcher), std::move(messenger)) {
        SetUserAgent(QStringLiteral("uwp"));
    }
};

}  // namespace rewinda::data
