/*
 * Turns a stream of notifications into a single visible toast with a timed close. Each request is
 * passed to the UI thread, replaces the current notice and restarts the timer; the tick clears the
 * notice, and both changes emit the same signal.
 */
#include "shell/services/ToastNotificationDisplayService.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

ToastNotificationDisplayService::ToastNotificationDisplayService(
    std::shared_ptr<IUserNotificationProvider> notficationSource,
    std::shared_ptr<IDispatcherHelperService> dispatcher,
    std::shared_ptr<platform::system::Scheduler> scheduler)
    : _source(std::move(notficationSource)),
      _dispatcher(std::move(dispatcher)),
      _scheduler(std::move(scheduler)) {
    data::Ensure::NotNull(QStringLiteral("notficationSource"), _source);
    data::Ensure::NotNull(QStringLiteral("dispatcher"), _dispatcher);
    data::Ensure::NotNull(QStringLiteral("scheduler"), _scheduler);
    // Expires together with this object. A UI call still queued at that point finds the token gone
    // and leaves the destroyed members alone.
    std::weak_ptr<bool> alive = _alive;
    _subscription = _source->NotificationRequests().Subscribe([this, alive](Notification notification) {
        _dispatcher->CheckBeginInvokeOnUI([this, alive, notification = std::move(notification)] {
            if (alive.lock()) {
                NextNotification(notification);
            }
        });
    });
}

ToastNotificationDisplayService::~ToastNotificationDisplayService() {
    _source->NotificationRequests().Unsubscribe(_subscription);
    StopTimer();
}

void ToastNotificationDisplayService::NextNotification(Notification notification) {
    // The old timer goes first, or it would close the new notice early: with notices at 0 s and 3
    // s, the toast closes at 8 s, not 5 s.
    StopTimer();
    ToastIt(std::move(notification));
    _timer = _scheduler->Schedule(Duration, [this] {
        // This timer has already fired, so its id is forgotten before TimerTick calls StopTimer,
        // which would otherwise cancel a spent id.
        _timer = platform::system::Scheduler::kNoTimer;
        TimerTick();
    });
}

void ToastNotificationDisplayService::ToastIt(Notification notification) {
    _popup = std::move(notification);
    Q_EMIT notificationChanged();
}

void ToastNotificationDisplayService::TimerTick() {
    StopTimer();
    if (_popup) {
        _popup.reset();
        Q_EMIT notificationChanged();
    }
}

void ToastNotificationDisplayService::StopTimer() {
    if (_timer != platform::system::Scheduler::kNoTimer) {
        _scheduler->Cancel(std::exchange(_timer, platform::system::Scheduler::kNoTimer));
    }
}

}  // namespace rewinda::shell
