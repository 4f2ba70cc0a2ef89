#pragma once

#include <QObject>

#include <memory>

#include "platform/Event.h"

namespace rewinda::shell {

using Notification = std::shared_ptr<QObject>;

// Shows a notice (a SucessMessageModel or an ExceptionDetailsModel) to the viewer.
class IUserNotification {
public:
    virtual ~IUserNotification() = default;
    // Any thread.
    virtual void Notify(Notification notification) = 0;
};

// The notices sent, as a hot stream: subscribers see only what is sent after they subscribed, on the
// sending thread.
class IUserNotificationProvider {
public:
    virtual ~IUserNotificationProvider() = default;
    virtual platform::Event<Notification>& NotificationRequests() = 0;
};

class ToastNotificationService final : public IUserNotification, public IUserNotificationProvider {
public:
    void Notify(Notification notification) override { _notifications.Raise(notification); }
    platform::Event<Notification>& NotificationRequests() override { return _notifications; }

private:
    platform::Event<Notification> _notifications;
};

}  // namespace rewinda::shell
