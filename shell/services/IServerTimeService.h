#pragma once

#include <functional>
#include <optional>

#include "data/foundation/DateTime.h"

namespace rewinda::shell {

class IServerTimeService {
public:
    using Completion = std::function<void(std::optional<data::DateTime>)>;
    virtual ~IServerTimeService() = default;
    // Completes later (never inside the call) with the server's UTC time, or nothing on any failure.
    virtual void TryGetServerTimeAsync(Completion completion) = 0;
};

}  // namespace rewinda::shell
