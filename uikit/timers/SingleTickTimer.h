#pragma once

#include <QObject>

#include <chrono>

#include "platform/xaml/DispatcherTimer.h"

namespace rewinda::uikit {

// A one-shot UI timer: each Start yields at most one tick, one interval later; Stop before then yields none.
class SingleTickTimer : public QObject {
    Q_OBJECT

public:
    // Uses the UI thread's scheduler unless one is given (tests pass their virtual clock).
    explicit SingleTickTimer(std::chrono::milliseconds interval,
                             platform::system::Scheduler* scheduler = nullptr, QObject* parent = nullptr);

    void Start() { _timer.Start(); }
    void Stop() { _timer.Stop(); }
    bool IsRunning() const { return _timer.IsEnabled(); }
    std::chrono::milliseconds Interval() const { return _timer.Interval(); }

signals:
    void Tick(SingleTickTimer* sender);

private:
    platform::xaml::DispatcherTimer _timer;
};

}  // namespace rewinda::uikit
