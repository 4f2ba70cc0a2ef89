/*
 * Keeps one QTimer per pending id in a map; an entry leaves it when the timer fires or is
 * cancelled, whichever comes first.
 */
#include "platform/system/Scheduler.h"

#include <QTimer>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::platform::system {

QtScheduler::QtScheduler() : _start(std::chrono::steady_clock::now()) {}

QtScheduler::~QtScheduler() {
    // Deleting the timers also drops their callbacks, which hold a pointer to this scheduler.
    for (auto& [id, timer] : _timers) {
        delete timer;
    }
}

Scheduler::TimerId QtScheduler::Schedule(std::chrono::milliseconds delay, std::function<void()> work) {
    const TimerId id = _nextId++;
    auto* timer = new QTimer();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, work = std::move(work)]() {
        auto it = _timers.find(id);
        if (it == _timers.end()) {
            return;
        }
        // This runs inside the timer's own signal, so deletion has to wait for the event loop. The
        // entry goes before the work runs, so the work may call Schedule or Cancel, even with its
        // own id, without disturbing this lookup.
        it->second->deleteLater();
        _timers.erase(it);
        UnhandledErrors::Guard(work);
    });
    _timers.emplace(id, timer);
    timer->start(delay);
    return id;
}

void QtScheduler::Cancel(TimerId id) {
    auto it = _timers.find(id);
    if (it == _timers.end()) {
        return;
    }
    it->second->stop();
    it->second->deleteLater();
    _timers.erase(it);
}

std::chrono::milliseconds QtScheduler::Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start);
}

}  // namespace rewinda::platform::system
