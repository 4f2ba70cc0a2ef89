#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

#include "data/gateway/ReminderItemModel.h"

namespace rewinda::data {

class UserRemindersJsonHelper {
public:
    // The "listItems" array; fails with JsonException when it is missing.
    static QList<std::shared_ptr<ReminderItemModel>> ExtractRemindersItems(const QJsonObject& json);
    static std::shared_ptr<ReminderItemModel> ExtractReminderItem(const QJsonObject& json);
};

}  // namespace rewinda::data
