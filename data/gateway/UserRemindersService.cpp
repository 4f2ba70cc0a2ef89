/*
 * Reads, adds and removes the signed-in viewer's reminders over the gateway. The methods differ
 * only in the URL, the kind of request and the parser; sending and calling back are left to the
 * inherited helpers. Additions and single deletions name the brand by its web-safe title, which is
 * filled into the URL.
 */
#include "data/gateway/UserRemindersService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/UserRemindersJsonHelper.h"

namespace rewinda::data {

void UserRemindersService::Get(std::function<void(const QList<std::shared_ptr<ReminderItemModel>>&)> callback,
                               ErrorCallback onErrorContinueAt) {
    FetchJsonAs<QList<std::shared_ptr<ReminderItemModel>>>(VelmoraCmsSettings::RemindersGetUrl(),
                                                           &UserRemindersJsonHelper::ExtractRemindersItems,
                                                           std::move(callback), std::move(onErrorContinueAt));
}

// The reply is parsed as one reminder object and handed over as a model, so a caller can add it to
// a list it already holds without calling Get again.
void UserRemindersService::Post(const QString& brandWebSafeTitle,
                                std::function<void(const std::shared_ptr<ReminderItemModel>&)> callback,
                                ErrorCallback onErrorContinueAt) {
    PostToUrlAs<std::shared_ptr<ReminderItemModel>>(
        GatewaySecurity::FillUrl(VelmoraCmsSettings::RemindersPostUrl(), brandWebSafeTitle),
        &UserRemindersJsonHelper::ExtractReminderItem, std::move(callback), std::move(onErrorContinueAt));
}

void UserRemindersService::DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(VelmoraCmsSettings::RemindersDeleteAllUrl(), std::move(callback),
                  std::move(onErrorContinueAt));
}

void UserRemindersService::DeleteItem(const QString& brandWebSafeTitle, std::function<void()> callback,
                                      ErrorCallback onErrorContinueAt) {
    DeleteFromUrl(GatewaySecurity::FillUrl(VelmoraCmsSettings::RemindersDeleteItemUrl(), brandWebSafeTitle),
                  std::move(callback), std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
