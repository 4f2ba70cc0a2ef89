#pragma once

#include <QObject>
#include <chrono>

#include "platform/system/Scheduler.h"

namespace rewinda::platform::xaml {

// A repeating UI timer over a Scheduler (UiThread::Scheduler() unless one is given): tick every interval
// while enabled. Start restarts the interval; Stop inside a tick ends the ticking.
class DispatcherTimer : public QObject {
    Q_OBJECT

public:
    explicit DispatcherTimer(system::Scheduler* scheduler = nullptr, QObject* parent = nullptr);
    ~DispatcherTimer() override;

    std::chrono::milliseconds Interval() const { return _interval; }
    void SetInterval(std::chrono::milliseconds interval) { _interval = interval; }
    bool IsEnabled() const { return _pending != system::Scheduler::kNoTimer; }
    void Start();
    void Stop();

signals:
    void tick();

private:
    void Arm();

    system::Scheduler& _scheduler;
    std::chrono::milliseconds _interval{0};
    system::Scheduler::TimerId _pending = system::Scheduler::kNoTimer;
};

}  // namespace rewinda::platform::xaml
