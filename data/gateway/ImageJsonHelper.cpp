#include "data/gateway/ImageJsonHelper.h"

#include "data/gateway/HelperTools.h"

namespace rewinda::data {

std::shared_ptr<ImageModel> ImageJsonHelper::ExtractImage(const std::optional<QJsonValue>& imageJson) {
    const std::optional<QJsonObject> object = HelperTools::ToObject(imageJson);
    if (!object) {
        return nullptr;
    }
    auto image = std::make_shared<ImageModel>();
    image->SetHref(HelperTools::ToString(HelperTools::Key(*object, u"href")));
    image->SetTitle(HelperTools::ToString(HelperTools::Key(*object, u"title")));
    image->SetTemplated(HelperTools::ToBoolean(HelperTools::Key(*object, u"templated")));
    image->SetType(HelperTools::ToString(HelperTools::Key(*object, u"type")));
    return image;
}

}  // namespace rewinda::data
