#pragma once

#include <QJsonValue>

#include <memory>
#include <optional>

#include "data/foundation/models/ImageModel.h"

namespace rewinda::data {

class ImageJsonHelper {
public:
    // Null for an absent image; a present value that is not an object fails with JsonException.
    static std::shared_ptr<ImageModel> ExtractImage(const std::optional<QJsonValue>& imageJson);
};

}  // namespace rewinda::data
