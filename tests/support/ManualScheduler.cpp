/*
 * Runs timers and posted work on the caller's thread, against a clock that moves only in
 * AdvanceBy(). Timers sit in a map ordered by due time and then id, so the first entry is the next
 * to fire. Posted work waits in a list that RunPending() drains batch by batch.
 */
#include "support/ManualScheduler.h"

#include "platform/system/UnhandledErrors.h"

namespace rewinda::testing {

ManualScheduler::TimerId ManualScheduler::Schedule(std::chrono::milliseconds delay,
                                                   std::function<void()> work) {
    const TimerId id = _nextId++;
    _timers.emplace(Key{_now + std::max(delay, std::chrono::milliseconds(0)), id}, std::move(work));
    return id;
}

void ManualScheduler::Cancel(TimerId id) {
    for (auto it = _timers.begin(); it != _timers.end(); ++it) {
        if (it->first.id == id) {
            _timers.erase(it);
            return;
        }
    }
}

void ManualScheduler::Post(std::function<void()> work) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(work));
}

void ManualScheduler::RunPending() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            // The lock covers just the swap, so work that calls Post() does not deadlock; what it
            // posts lands in the next batch.
            const std::lock_guard lock(_postedMutex);
            batch.swap(_posted);
        }
        if (batch.empty()) {
            return;
        }
        for (auto& work : batch) {
            platform::system::UnhandledErrors::Guard(work);
        }
    }
}

void ManualScheduler::AdvanceBy(std::chrono::milliseconds delta) {
    const auto target = _now + delta;
    RunPending();
    while (!_timers.empty() && _timers.begin()->first.due <= target) {
        // Taken out before it runs, so the work may schedule or cancel freely. From 0, a 10 ms
        // timer that re-arms itself fires at 10, 20 and 30 during AdvanceBy(30ms).
        auto node = _timers.extract(_timers.begin());
        _now = node.key().due;
        platform::system::UnhandledErrors::Guard(node.mapped());
        RunPending();
    }
    _now = target;
}

}  // namespace rewinda::testing
