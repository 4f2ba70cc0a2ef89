/*
 * Turns reminder replies into item models. The list parser applies the single-item parser to each
 * element, and the same single-item parser reads the reply to an addition.
 */
#include "data/gateway/UserRemindersJsonHelper.h"

#include <QJsonArray>

#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

using H = HelperTools;

QList<std::shared_ptr<ReminderItemModel>> UserRemindersJsonHelper::ExtractRemindersItems(
    const QJsonObject& json) {
    QList<std::shared_ptr<ReminderItemModel>> items;
    for (const QJsonValue& element : H::RequireArray(H::Key(json, u"listItems"), u"listItems")) {
        items << ExtractReminderItem(H::RequireObject(element, u"listItems[]"));
    }
    return items;
}

// A reminder carries its brand but no episodes, so unlike a favourite it does not need a
// "newEpisodes" array to be present.
std::shared_ptr<ReminderItemModel> UserRemindersJsonHelper::ExtractReminderItem(const QJsonObject& json) {
    auto item = std::make_shared<ReminderItemModel>();
    item->SetListName(H::ToString(H::Key(json, u"listName")));
    item->SetCreatedDate(H::ToListDate(H::Key(json, u"createdDate")));
    item->SetUpdatedDate(H::ToListDate(H::Key(json, u"updatedDate")));
    item->SetBrand(BrandHubJsonHelper::ExtractBrandFromBrandJson(H::Key(json, u"brand")));
    return item;
}

}  // namespace rewinda::data
