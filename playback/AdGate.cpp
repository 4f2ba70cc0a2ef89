/*
 * Holds callbacks until the first release or their own time-out; a shared waiter record, emptied
 * by whichever comes first, keeps each to one run.
 */
#include "playback/AdGate.h"

namespace rewinda::playback {

AdGate::~AdGate() {
    for (const auto& waiter : _waiters) {
        _scheduler.Cancel(waiter->timer);
    }
}

void AdGate::Release() {
    if (_released) {
        return;
    }
    _released = true;
    // Taken out of the member first, so a callback that calls back into the gate cannot disturb
    // this loop.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (const auto& waiter : waiters) {
        _scheduler.Cancel(waiter->timer);
        if (auto done = std::exchange(waiter->done, nullptr)) {
            done();
        }
    }
}

void AdGate::Wait(std::chrono::milliseconds timeout, std::function<void()> done) {
    if (_released) {
        done();
        return;
    }
    auto waiter = std::make_shared<Waiter>();
    waiter->done = std::move(done);
    std::weak_ptr<Waiter> weak = waiter;
    waiter->timer = _scheduler.Schedule(timeout, [weak] {
        if (auto alive = weak.lock()) {
            if (auto run = std::exchange(alive->done, nullptr)) {
                run();
            }
        }
    });
    _waiters.push_back(std::move(waiter));
}

}  // namespace rewinda::playback
