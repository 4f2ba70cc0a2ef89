#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

#include "data/gateway/SliceModel.h"

namespace rewinda::data {

// Reads a gateway page's rows. Fails with JsonException on a missing "slices" or "sliceItems" array or
// a value of the wrong type.
class SliceJsonHelper {
public:
    // The rows of the first slice group; absent when the reply has no slice group at all.
    static std::optional<QList<std::shared_ptr<SliceModel>>> ExtractSlices(const QJsonObject& json);
    static QList<std::shared_ptr<SliceItemModel>> ExtractSliceItems(const QJsonObject& sliceJson);
};

}  // namespace rewinda::data
