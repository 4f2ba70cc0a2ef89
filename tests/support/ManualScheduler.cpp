#include "support/ManualScheduler.h"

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
    _posted.push_back(std::move(work));
}

void ManualScheduler::RunPending() {
    while (!_posted.empty()) {
        auto batch = std::move(_posted);
        _posted.clear();
        for (auto& work : batch) {
            work();
        }
    }
}

void ManualScheduler::AdvanceBy(std::chrono::milliseconds delta) {
    const auto target = _now + delta;
    RunPending();
    while (!_timers.empty() && _timers.begin()->first.due <= target) {
        auto node = _timers.extract(_timers.begin());
        _now = node.key().due;
        node.mapped()();
        RunPending();
    }
    _now = target;
}

}  // namespace rewinda::testing
