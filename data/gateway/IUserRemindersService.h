#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/ReminderItemModel.h"

namespace rewinda::data {

// The brands the viewer asked to be reminded of.
class IUserRemindersService {
public:
    virtual ~IUserRemindersService() = default;

    virtual void Get(std::function<void(const QList<std::shared_ptr<ReminderItemModel>>&)> callback,
                     ErrorCallback onErrorContinueAt) = 0;
    virtual void Post(const QString& brandWebSafeTitle,
                      std::function<void(const std::shared_ptr<ReminderItemModel>&)> callback,
                      ErrorCallback onErrorContinueAt) = 0;
    virtual void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) = 0;
    virtual void DeleteItem(const QString& brandWebSafeTitle, std::function<void()> callback,
                            ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
