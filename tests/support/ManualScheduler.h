#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"

namespace rewinda::testing {

// Virtual time for UI timers and posted work. Nothing runs until the test says so: RunPending() runs
// posted work, AdvanceBy() moves the clock and fires due timers in due order (ties in scheduling order).
// The thread that creates it stands for the UI thread: HasThreadAccess() is true there only, so code
// that would touch UI state from a worker is noticed. Like the Qt scheduler, it hands an exception that
// escapes a timer or posted work to the unhandled-error handler when one is installed.
class ManualScheduler final : public platform::system::Scheduler, public platform::system::Dispatcher {
public:
    TimerId Schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void Cancel(TimerId id) override;
    std::chrono::milliseconds Now() const override { return _now; }

    void Post(std::function<void()> work) override;
    bool HasThreadAccess() const override { return std::this_thread::get_id() == _owner; }

    // Runs posted work (including work posted while running) until none is left.
    void RunPending();

    // Advances virtual time by `delta`, running posted work and every timer that falls due on the way.
    void AdvanceBy(std::chrono::milliseconds delta);

    std::size_t PendingTimers() const { return _timers.size(); }
    std::size_t PendingPosts() const {
        const std::lock_guard lock(_postedMutex);
        return _posted.size();
    }

private:
    struct Key {
        std::chrono::milliseconds due;
        TimerId id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    std::thread::id _owner = std::this_thread::get_id();
    std::chrono::milliseconds _now{0};
    TimerId _nextId = 1;
    std::map<Key, std::function<void()>> _timers;
    // Post() may come from any thread.
    mutable std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

}  // namespace rewinda::testing
