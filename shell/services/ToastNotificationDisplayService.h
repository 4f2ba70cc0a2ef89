#pragma once

#include <QObject>

#include <memory>

#include "platform/Event.h"
#include "platform/system/Scheduler.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/IUserNotification.h"

namespace rewinda::shell {

// Shows one notice at a time along the bottom edge of the window for 5 seconds; a new notice replaces
// the visible one at once and restarts the time. The window's overlay binds to `notification` and
// `isOpen` (the toast is as wide as the window and 80 high; tapping elsewhere does not close it).
class ToastNotificationDisplayService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* notification READ NotificationObject NOTIFY notificationChanged)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY notificationChanged)
    Q_PROPERTY(int toastHeight READ ToastHeight CONSTANT)

public:
    static constexpr std::chrono::milliseconds Duration{5000};
    static constexpr int Height = 80;

    ToastNotificationDisplayService(std::shared_ptr<IUserNotificationProvider> notficationSource,
                                    std::shared_ptr<IDispatcherHelperService> dispatcher,
                                    std::shared_ptr<platform::system::Scheduler> scheduler);
    ~ToastNotificationDisplayService() override;

    const Notification& Current() const { return _popup; }
    QObject* NotificationObject() const { return _popup.get(); }
    bool IsOpen() const { return _popup != nullptr; }
    int ToastHeight() const { return Height; }

signals:
    void notificationChanged();

private:
    void NextNotification(Notification notification);
    void ToastIt(Notification notification);
    void TimerTick();
    void StopTimer();

    std::shared_ptr<IUserNotificationProvider> _source;
    std::shared_ptr<IDispatcherHelperService> _dispatcher;
    std::shared_ptr<platform::system::Scheduler> _scheduler;
    platform::Event<Notification>::Token _subscription = 0;
    platform::system::Scheduler::TimerId _timer = platform::system::Scheduler::kNoTimer;
    Notification _popup;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace rewinda::shell
