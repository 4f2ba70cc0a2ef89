#pragma once

#include "platform/net/HttpTypes.h"

namespace rewinda::platform::net {

// Sends one request and reports its completion exactly once, later, on the UI thread (never inside
// Send). A request that cannot be created (see ValidateRequest) completes with a CannotCreate failure
// without anything being sent. Requests are never cancelled.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void Send(HttpRequest request, HttpCompletion completion) = 0;
};

}  // namespace rewinda::platform::net
