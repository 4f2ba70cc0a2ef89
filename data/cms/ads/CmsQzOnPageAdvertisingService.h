#pragma once

#include "data/cms/ads/IQzOnPageAdvertisingService.h"

namespace rewinda::data {

// Addresses of the sponsorship images; an empty QUrl stands for "no address".
class CmsQzOnPageAdvertisingService final : public IQzOnPageAdvertisingService {
public:
    QUrl GetConsoleSponsorshipUri() override;
    QUrl GetAppSponsorshipUri(int width, int height) override;
    // The programme's sponsorship at 156 by 116; empty for no episode.
    QUrl GetBrandSponsorshipUri(const std::shared_ptr<EpisodeModel>& episodeModel) override;
    QUrl GetBrandSponsorshipUri(const QString& brandWebSafeName, const QString& programmeId, int width,
                                int height) override;
    // Throws ArgumentNullException for no collection; empty for a collection without a web-safe name.
    QUrl GetCollectionSponsorshipUri(const std::shared_ptr<CollectionModel>& collection,
                                     SupportedCollectionSponsorImageDimensions sizeRequired) override;
};

}  // namespace rewinda::data
