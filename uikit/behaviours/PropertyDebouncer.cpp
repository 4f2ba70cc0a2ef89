/*
 * Keeps at most one scheduled timer, whose id is in _timer; a new call, Stop and the destructor
 * cancel it, so a replaced action never runs.
 */
#include "uikit/behaviours/PropertyDebouncer.h"

#include <utility>

#include "platform/xaml/UiThread.h"

namespace rewinda::uikit {

PropertyDebouncer::PropertyDebouncer(platform::system::Scheduler* scheduler)
    : _scheduler(scheduler != nullptr ? *scheduler : platform::xaml::UiThread::Scheduler()) {}

PropertyDebouncer::~PropertyDebouncer() {
    Stop();
}

void PropertyDebouncer::DebounceAction(std::function<void()> action) {
    if (_timer != platform::system::Scheduler::kNoTimer) {
        _scheduler.Cancel(std::exchange(_timer, platform::system::Scheduler::kNoTimer));
    }
    _isActive = true;
    // The callback captures this, which is why the destructor has to cancel a pending timer.
    _timer = _scheduler.Schedule(kStableTime, [this, action = std::move(action)]() mutable {
        // Both fields are reset before the action runs, so a DebounceAction call from inside it
        // starts cleanly.
        _timer = platform::system::Scheduler::kNoTimer;
        _isActive = false;
        // The action may debounce again (or destroy us); it owns nothing of ours from here on.
        auto run = std::move(action);
        run();
    });
}

void PropertyDebouncer::Stop() {
    if (_timer != platform::system::Scheduler::kNoTimer) {
        _scheduler.Cancel(std::exchange(_timer, platform::system::Scheduler::kNoTimer));
    }
    _isActive = false;
}

}  // namespace rewinda::uikit
