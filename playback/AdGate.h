#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/system/Scheduler.h"

namespace rewinda::playback {

// The gate between the ad schedule and the stream: a semaphore of count 0 and maximum 1 whose waits end
// when it is released or when their time-out passes, whichever comes first, each exactly once.
class AdGate : public std::enable_shared_from_this<AdGate> {
public:
    explicit AdGate(platform::system::Scheduler& scheduler) : _scheduler(scheduler) {}
    ~AdGate();

    // Releases once; further releases (the maximum is 1) change nothing.
    void Release();
    bool IsReleased() const { return _released; }
    // `done` runs once: at once when released, else on release or after `timeout`.
    void Wait(std::chrono::milliseconds timeout, std::function<void()> done);

private:
    struct Waiter {
        std::function<void()> done;
        platform::system::Scheduler::TimerId timer = platform::system::Scheduler::kNoTimer;
    };
    platform::system::Scheduler& _scheduler;
    bool _released = false;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

}  // namespace rewinda::playback
