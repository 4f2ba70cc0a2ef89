#pragma once

#include "data/foundation/net/INetworkRetryPolicy.h"

namespace rewinda::data {

// Repeats an operation at once after any failure, up to MaxAttempts attempts in all. Each run of
// Execute counts its own attempts.
class WebExceptionRetryPolicy final : public INetworkRetryPolicy {
public:
    static constexpr int MaxAttempts = 4;

    struct RetryState {
        int CurrentAttempt = 0;
    };

    void Execute(NetworkOperation action) override;

private:
    static void ExecuteInternal(const NetworkOperation& action, RetryState state);
};

}  // namespace rewinda::data
