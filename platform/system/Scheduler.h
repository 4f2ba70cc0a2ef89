#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class QTimer;

namespace rewinda::platform::system {

// Every UI timer (dispatcher timers, single-tick timers, debouncers, delays) goes through a Scheduler so
// tests can drive time with ManualScheduler instead of waiting.
class Scheduler {
public:
    using TimerId = std::uint64_t;
    static constexpr TimerId kNoTimer = 0;

    virtual ~Scheduler() = default;

    // Runs `work` once on the UI thread after `delay`. Returns an id for Cancel.
    virtual TimerId Schedule(std::chrono::milliseconds delay, std::function<void()> work) = 0;

    // Cancels a pending timer; unknown or already fired ids are ignored.
    virtual void Cancel(TimerId id) = 0;

    // Milliseconds on the scheduler's own monotonic time line.
    virtual std::chrono::milliseconds Now() const = 0;
};

// Production scheduler over single-shot QTimers on the UI thread.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    TimerId Schedule(std::chrono::milliseconds delay, std::function<void()> work) override;
    void Cancel(TimerId id) override;
    std::chrono::milliseconds Now() const override;

private:
    TimerId _nextId = 1;
    std::unordered_map<TimerId, QTimer*> _timers;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace rewinda::platform::system
