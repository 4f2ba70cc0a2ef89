#include "data/gateway/RecommendationsJsonHelper.h"

#include <QJsonArray>

#include "data/foundation/Exception.h"
#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"
#include "data/gateway/ImageJsonHelper.h"

namespace rewinda::data {

using H = HelperTools;

QList<std::shared_ptr<RecommendationModel>> RecommendationsJsonHelper::ExtractWatchNext(
    const QJsonObject& json) {
    QList<std::shared_ptr<RecommendationModel>> recommendations;
    for (const QJsonValue& element : H::RequireArray(H::Key(json, u"recommendations"), u"recommendations")) {
        recommendations << ExtractRecommendedItem(element);
    }
    return recommendations;
}

std::shared_ptr<RecommendationModel> RecommendationsJsonHelper::ExtractRecommendedItem(
    const QJsonValue& recommendedItemJson) {
    if (!recommendedItemJson.isObject()) {
        throw JsonException(QStringLiteral("A recommendation is not an object."));
    }
    const QJsonObject json = recommendedItemJson.toObject();
    auto item = std::make_shared<RecommendationModel>();
    item->SetBrand(BrandHubJsonHelper::ExtractBrandFromBrandJson(H::Key(json, u"brand")));
    item->SetEpisode(BrandHubJsonHelper::ExtractEpisode(H::Key(json, u"episode")));
    item->SetTitle(H::ToString(H::Key(json, u"title")));
    item->SetType(H::ToString(H::Key(json, u"type")));
    item->SetSourceBrandTitle(H::ToString(H::Key(json, u"sourceBrandTitle")));
    item->SetSourceBrandWebSafeTitle(H::ToString(H::Key(json, u"sourceBrandWebSafeTitle")));
    item->SetImage(ImageJsonHelper::ExtractImage(H::Key(json, u"image")));
    if (item->Brand()) {
        BrandHubJsonHelper::CopyBrandDataToEpisode(item->Episode(), item->Brand()->Title(),
                                                   item->Brand()->BrandWebSafeTitle(),
                                                   item->Brand()->ProgrammeType());
    }
    return item;
}

}  // namespace rewinda::data
