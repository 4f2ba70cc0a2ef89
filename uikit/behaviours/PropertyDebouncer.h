#pragma once

#include <chrono>

#include "platform/system/Scheduler.h"
#include "shell/services/IValueDebounce.h"

namespace rewinda::uikit {

// The application's value debouncer: each call restarts a 0.3-second wait on the UI thread's
// scheduler, and only the action of the last call runs, once.
class PropertyDebouncer final : public shell::IValueDebounce {
public:
    static constexpr std::chrono::milliseconds kStableTime{300};

    // Uses the UI thread's scheduler unless one is given (tests pass their virtual clock).
    explicit PropertyDebouncer(platform::system::Scheduler* scheduler = nullptr);
    ~PropertyDebouncer() override;

    PropertyDebouncer(const PropertyDebouncer&) = delete;
    PropertyDebouncer& operator=(const PropertyDebouncer&) = delete;

    std::chrono::milliseconds StableTime() const { return kStableTime; }

    void DebounceAction(std::function<void()> action) override;
    void Stop() override;
    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }

private:
    platform::system::Scheduler& _scheduler;
    platform::system::Scheduler::TimerId _timer = platform::system::Scheduler::kNoTimer;
    bool _isActive = false;
};

}  // namespace rewinda::uikit
