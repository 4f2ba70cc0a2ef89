#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"

namespace rewinda::testing {

// Virtual time for UI timers and posted work. Nothing runs until the test says so: RunPending() runs
// posted work, AdvanceBy() moves the clock and fires due timers in due order (ties in scheduling order).
class ManualScheduler final : public platform::system::Scheduler, public platform::system::Dispatcher {
public:
    TimerId Schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void Cancel(TimerId id) override;
    std::chrono::milliseconds Now() const override { return _now; }

    void Post(std::function<void()> work) override;
    bool HasThreadAccess() const override { return true; }

    // Runs posted work (including work posted while running) until none is left.
    void RunPending();

    // Advances virtual time by `delta`, running posted work and every timer that falls due on the way.
    void AdvanceBy(std::chrono::milliseconds delta);

    std::size_t PendingTimers() const { return _timers.size(); }
    std::size_t PendingPosts() const { return _posted.size(); }

private:
    struct Key {
        std::chrono::milliseconds due;
        TimerId id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    std::chrono::milliseconds _now{0};
    TimerId _nextId = 1;
    std::map<Key, std::function<void()>> _timers;
    std::vector<std::function<void()>> _posted;
};

}  // namespace rewinda::testing
