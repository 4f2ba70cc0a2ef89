#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

#include "data/gateway/ContinueWatchingItemModel.h"

namespace rewinda::data {

class UserContinueWatchingJsonHelper {
public:
    // The "continueWatching" array; fails with JsonException when it or an element's "episode" is
    // missing.
    static QList<std::shared_ptr<ContinueWatchingItemModel>> ExtractContinueWatchingItems(
        const QJsonObject& json);
};

}  // namespace rewinda::data
