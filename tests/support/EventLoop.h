#pragma once

#include <chrono>
#include <functional>

namespace rewinda::testing {

// Pumps the real Qt event loop until `condition` holds or `bound` passes. Returns the condition's last
// value, so a test asserts on it rather than on elapsed time.
bool PumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds bound = std::chrono::seconds(10));

// Pumps the event loop for roughly `duration` (to show that something does NOT happen).
void PumpFor(std::chrono::milliseconds duration);

}  // namespace rewinda::testing
