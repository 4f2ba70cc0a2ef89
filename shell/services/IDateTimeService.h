#pragma once

#include <functional>

#include "data/foundation/DateTime.h"

namespace rewinda::shell {

// The device clock and the server clock derived from it.
class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;
    virtual data::DateTime Now() const = 0;
    virtual data::DateTime UtcNow() const = 0;
    // Device UTC time corrected by the last offset measured against the service.
    virtual data::DateTime ServerNow() const = 0;
    // Measures the offset once; never fails; `done` runs when the attempt has ended.
    virtual void UpdateServerTimeAsync(std::function<void()> done = {}) = 0;
};

}  // namespace rewinda::shell
