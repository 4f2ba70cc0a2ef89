#include "data/cms/ads/CmsQzOnPageAdvertisingService.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/foundation/Exception.h"

namespace rewinda::data {

QUrl CmsQzOnPageAdvertisingService::GetConsoleSponsorshipUri() {
    return VelmoraServiceUriHelper::GetConsoleSponsorshipUri();
}

QUrl CmsQzOnPageAdvertisingService::GetAppSponsorshipUri(int width, int height) {
    return VelmoraServiceUriHelper::GetAppSponsorshipUri(width, height);
}

QUrl CmsQzOnPageAdvertisingService::GetBrandSponsorshipUri(
    const std::shared_ptr<EpisodeModel>& episodeModel) {
    if (!episodeModel) {
        return {};
    }
    return VelmoraServiceUriHelper::GetBrandSponsorshipUri(episodeModel->WebSafeBrandNameString(),
                                                           episodeModel->ProgrammeId());
}

QUrl CmsQzOnPageAdvertisingService::GetBrandSponsorshipUri(const QString& brandWebSafeName,
                                                           const QString& programmeId, int width,
                                                           int height) {
    return VelmoraServiceUriHelper::GetBrandSponsorshipUri(brandWebSafeName, programmeId, width, height);
}

QUrl CmsQzOnPageAdvertisingService::GetCollectionSponsorshipUri(
    const std::shared_ptr<CollectionModel>& collection,
    SupportedCollectionSponsorImageDimensions sizeRequired) {
    if (!collection) {
        throw ArgumentNullException(QStringLiteral("collection"));
    }
    if (collection->WebSafeName().isEmpty()) {
        return {};
    }
    return VelmoraServiceUriHelper::GetCollectionSponsorshipUri(collection->WebSafeName(), sizeRequired);
}

}  // namespace rewinda::data
