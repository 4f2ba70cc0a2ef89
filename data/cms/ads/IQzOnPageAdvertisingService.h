#pragma once

#include <QString>
#include <QUrl>

#include <memory>

#include "data/cms/ads/SupportedCollectionSponsorImageDimensions.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {

class IQzOnPageAdvertisingService {
public:
    virtual ~IQzOnPageAdvertisingService() = default;

    virtual QUrl GetConsoleSponsorshipUri() = 0;
    virtual QUrl GetAppSponsorshipUri(int width, int height) = 0;
    virtual QUrl GetBrandSponsorshipUri(const std::shared_ptr<EpisodeModel>& episodeModel) = 0;
    virtual QUrl GetBrandSponsorshipUri(const QString& brandWebSafeName, const QString& programmeId,
                                        int width, int height) = 0;
    virtual QUrl GetCollectionSponsorshipUri(const std::shared_ptr<CollectionModel>& collection,
                                             SupportedCollectionSponsorImageDimensions sizeRequired) = 0;
};

}  // namespace rewinda::data
