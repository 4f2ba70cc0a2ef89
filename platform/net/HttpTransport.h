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

    // Like Send, and `step` runs once on the result just before `completion` gets it. A transport with a
    // thread of its own runs the step there, so that a caller can decode a reply off the UI thread
    // without a second hop; the step must then touch nothing that belongs to the UI thread, and must not
    // throw. This one runs it on the UI thread, right before the completion.
    virtual void SendWithWorkerStep(HttpRequest request, HttpWorkerStep step, HttpCompletion completion) {
        Send(std::move(request),
             [step = std::move(step), completion = std::move(completion)](HttpResult result) {
                 if (step) {
                     step(result);
                 }
                 completion(std::move(result));
             });
    }
};

}  // namespace rewinda::platform::net
