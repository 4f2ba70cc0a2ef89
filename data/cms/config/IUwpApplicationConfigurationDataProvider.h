#pragma once

#include <functional>

#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

class IUwpApplicationConfigurationDataProvider {
public:
    virtual ~IUwpApplicationConfigurationDataProvider() = default;
    // Reads the active environment's configuration and applies it to the service, welcome and theme
    // settings, then calls `callback` (may be empty). A failure is announced with the server-error
    // texts (content-not-found for a final 404) and goes to onErrorContinueAt; `callback` is not called.
    virtual void GetConfiguration(std::function<void()> callback, ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
