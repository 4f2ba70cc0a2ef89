#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace rewinda::uikit {

// Runs an action once, a moment later, so that focus moves and layout-dependent work happen after
// the current layout pass.
class TimerHelper {
public:
    static constexpr std::chrono::milliseconds defaultDelayTime{10};

    static void Delay(std::function<void()> action,
                      std::optional<std::chrono::milliseconds> delay = std::nullopt);
};

}  // namespace rewinda::uikit
