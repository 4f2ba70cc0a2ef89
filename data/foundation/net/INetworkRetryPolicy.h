#pragma once

#include <functional>

namespace rewinda::data {

// Called by an attempt that failed: true when another attempt has been started (the failure must not
// be reported), false when none is left.
using NotifyFailure = std::function<bool()>;
// One attempt of an operation.
using NetworkOperation = std::function<void(NotifyFailure)>;

class INetworkRetryPolicy {
public:
    virtual ~INetworkRetryPolicy() = default;
    virtual void Execute(NetworkOperation action) = 0;
};

}  // namespace rewinda::data
