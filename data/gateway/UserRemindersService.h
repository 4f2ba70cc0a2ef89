/*
 * Declares the reminders client, which joins the reminders interface to the token-using request
 * base and always acts for the signed-in viewer. Its methods return nothing: the outcome arrives
 * through one of the callbacks given.
 */
#pragma once

#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/IUserRemindersService.h"

namespace rewinda::data {

// Reminders are set per brand, so a title and not a programme id selects one.
class UserRemindersService final : public ApigeeServiceWithToken, public IUserRemindersService {
public:
    UserRemindersService() : ApigeeServiceWithToken(Acting::ForSignedInViewer) {}

    void Get(std::function<void(const QList<std::shared_ptr<ReminderItemModel>>&)> callback,
             ErrorCallback onErrorContinueAt) override;
    void Post(const QString& brandWebSafeTitle,
              std::function<void(const std::shared_ptr<ReminderItemModel>&)> callback,
              ErrorCallback onErrorContinueAt) override;
    void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) override;
    void DeleteItem(const QString& brandWebSafeTitle, std::function<void()> callback,
                    ErrorCallback onErrorContinueAt) override;
};

}  // namespace rewinda::data
