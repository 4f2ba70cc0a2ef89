#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/system/Scheduler.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// Turns held controller directions into repeated presses, as a keyboard does, but accelerating: the
// first repeat after kInitialDelay, then at kFirstInterval, each following interval shorter by a
// quarter down to kFastestInterval. Only the direction pressed last repeats; releasing it stops the
// repeat. Other keys pass through once.
class GamepadRepeater {
public:
    using Sink = std::function<void(VirtualKey key, bool pressed, bool repeat)>;

    static constexpr std::chrono::milliseconds kInitialDelay{400};
    static constexpr std::chrono::milliseconds kFirstInterval{160};
    static constexpr std::chrono::milliseconds kFastestInterval{50};

    GamepadRepeater(system::Scheduler& scheduler, Sink sink);
    ~GamepadRepeater();
    GamepadRepeater(const GamepadRepeater&) = delete;
    GamepadRepeater& operator=(const GamepadRepeater&) = delete;

    void Press(VirtualKey key);
    void Release(VirtualKey key);
    // Ends the repeat without a release (the controller went away: its releases follow separately).
    void Cancel();

    // The interval after `interval` as the repeat accelerates.
    static std::chrono::milliseconds NextInterval(std::chrono::milliseconds interval);

private:
    void Arm(std::chrono::milliseconds delay);

    system::Scheduler& _scheduler;
    Sink _sink;
    std::optional<VirtualKey> _repeating;
    std::chrono::milliseconds _interval{0};
    system::Scheduler::TimerId _timer = system::Scheduler::kNoTimer;
};

}  // namespace rewinda::platform::xaml
