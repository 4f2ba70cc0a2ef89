#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/IVelmoraEpisodeDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

// The catalogue's own episode feeds of a programme. Failures are announced (except for people also
// watched, which calls back with an empty list) and otherwise not reported to the caller.
class CmsVelmoraEpisodeDataProvider final : public CmsDataProvider, public IVelmoraEpisodeDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback) override;
    void GetBrandAndAllEpisodesFromRewindaFeed(const QUrl& feedUri,
                                               BrandAndEpisodesCallback callback) override;
    void GetAllEpisodesFromEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                   BrandAndEpisodesCallback callback) override;
    // Any failure calls back with null.
    void GetPeopleAlsoWatchedFromEpisode(const QString& webSafeBrandNameString,
                                         BrandsCallback callback) override;
    // Calls `callback` with the episodes, then, when the feed names the programme's presentation brand,
    // sets it on `brand` and calls `brandUpdateCallback` with it.
    void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback,
                        BrandCallback brandUpdateCallback) override;

    // Entries without a resource type or of type "BRAND" that have an episodes link.
    static BrandList ExtractBrands(const XmlDocument& doc);
};

}  // namespace rewinda::data
