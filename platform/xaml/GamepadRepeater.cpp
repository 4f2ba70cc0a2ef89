/*
 * Passes presses and releases on to the sink and keeps at most one timer pending for the repeating
 * direction. Press starts the chain, each tick arms its successor, and Release or Cancel breaks
 * it.
 */
#include "platform/xaml/GamepadRepeater.h"

#include <algorithm>

#include "platform/xaml/GamepadMapping.h"

namespace rewinda::platform::xaml {

GamepadRepeater::GamepadRepeater(system::Scheduler& scheduler, Sink sink)
    : _scheduler(scheduler), _sink(std::move(sink)) {}

GamepadRepeater::~GamepadRepeater() {
    // The pending callback captures this, so it must not outlive the object.
    Cancel();
}

std::chrono::milliseconds GamepadRepeater::NextInterval(std::chrono::milliseconds interval) {
    // Whole milliseconds truncate: 160 gives 120, 90, 67, then 50; the next step would be 37, so
    // the floor holds it at 50.
    return std::max(kFastestInterval, interval * 3 / 4);
}

void GamepadRepeater::Press(VirtualKey key) {
    _sink(key, true, false);
    if (GamepadMapping::Repeats(key)) {
        Cancel();
        _repeating = key;
        _interval = kFirstInterval;
        Arm(kInitialDelay);
    }
}

void GamepadRepeater::Release(VirtualKey key) {
    // With Up held and Right pressed later, releasing Up leaves Right repeating.
    if (_repeating == key) {
        Cancel();
    }
    _sink(key, false, false);
}

void GamepadRepeater::Cancel() {
    if (_timer != system::Scheduler::kNoTimer) {
        _scheduler.Cancel(std::exchange(_timer, system::Scheduler::kNoTimer));
    }
    _repeating.reset();
}

void GamepadRepeater::Arm(std::chrono::milliseconds delay) {
    _timer = _scheduler.Schedule(delay, [this] {
        _timer = system::Scheduler::kNoTimer;
        if (!_repeating) {
            return;
        }
        const VirtualKey key = *_repeating;
        const std::chrono::milliseconds next = _interval;
        _interval = NextInterval(_interval);
        Arm(next);
        // The sink may release or cancel; the next tick is already armed and Cancel removes it.
        _sink(key, true, true);
    });
}

}  // namespace rewinda::platform::xaml
