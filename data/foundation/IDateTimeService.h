#pragma once

#include <functional>

#include "data/foundation/DateTime.h"

namespace rewinda::data {

// The device's clock and the service's clock. ServerNow is the device's UTC time corrected by the last
// known offset to the service; every availability, expiry and resume comparison uses it. The shell
// implements it; the data layer's parsers and repositories read it from the container.
class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;

    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime ServerNow() const = 0;
    // Asks the service for its time once; `completed` runs when the offset has been updated or the
    // attempt has failed.
    virtual void UpdateServerTimeAsync(std::function<void()> completed) = 0;
};

}  // namespace rewinda::data
