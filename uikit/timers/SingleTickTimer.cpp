#include "uikit/timers/SingleTickTimer.h"

namespace rewinda::uikit {

SingleTickTimer::SingleTickTimer(std::chrono::milliseconds interval, platform::system::Scheduler* scheduler,
                                 QObject* parent)
    : QObject(parent), _timer(scheduler) {
    _timer.SetInterval(interval);
    connect(&_timer, &platform::xaml::DispatcherTimer::tick, this, [this] {
        // Stopped before the tick is raised, so a handler may start it again for one more tick.
        _timer.Stop();
        emit Tick(this);
    });
}

}  // namespace rewinda::uikit
