#include "platform/xaml/DispatcherTimer.h"

#include <QPointer>

#include "platform/xaml/UiThread.h"

namespace rewinda::platform::xaml {

DispatcherTimer::DispatcherTimer(system::Scheduler* scheduler, QObject* parent)
    : QObject(parent), _scheduler(scheduler ? *scheduler : UiThread::Scheduler()) {}

DispatcherTimer::~DispatcherTimer() {
    Stop();
}

void DispatcherTimer::Start() {
    Stop();
    Arm();
}

void DispatcherTimer::Stop() {
    if (_pending != system::Scheduler::kNoTimer) {
        _scheduler.Cancel(_pending);
        _pending = system::Scheduler::kNoTimer;
    }
}

void DispatcherTimer::Arm() {
    _pending = _scheduler.Schedule(_interval, [self = QPointer<DispatcherTimer>(this)]() {
        if (!self) {
            return;
        }
        // Re-armed before the tick so that a Stop or Start inside the handler has the last word.
        self->Arm();
        emit self->tick();
    });
}

}  // namespace rewinda::platform::xaml
