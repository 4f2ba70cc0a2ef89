#include "data/foundation/net/WebExceptionRetryPolicy.h"

#include <memory>

namespace rewinda::data {

void WebExceptionRetryPolicy::Execute(NetworkOperation action) {
    ExecuteInternal(action, RetryState{});
}

void WebExceptionRetryPolicy::ExecuteInternal(const NetworkOperation& action, RetryState state) {
    auto copy = std::make_shared<RetryState>(state);
    action([action, copy]() {
        ++copy->CurrentAttempt;
        if (copy->CurrentAttempt < MaxAttempts) {
            ExecuteInternal(action, *copy);
            return true;
        }
        return false;
    });
}

}  // namespace rewinda::data
