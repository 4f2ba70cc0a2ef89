#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "data/cms/providers/IVelmoraBrandDataProvider.h"
#include "data/cms/providers/IVelmoraEpisodeDataProvider.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/IBrandHubService.h"

namespace rewinda::data {

// A brand page from the gateway: the brand, its on-demand episodes, the brands people also watched and
// the colour theme, fetched with a bearer token from BrandHubUrl.
class BrandHubService : public ApigeeServiceWithToken,
                        public IBrandHubService,
                        public IVelmoraBrandDataProvider,
                        public IVelmoraEpisodeDataProvider {
public:
    void GetBrandDetail(const QString& webSafeBrandName, BrandDetailCallback callback,
                        ErrorCallback onErrorContinueAt) override;

    // Parts of the detail for callers that take no error continuation: their failures are logged.
    void GetBrand(const QString& webSafeBrandName, BrandCallback callback) override;
    void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback) override;
    void GetPeopleAlsoWatchedFromEpisode(const QString& webSafeBrandNameString,
                                         BrandsCallback callback) override;

    // Catalogue operations the gateway does not offer: each throws NotImplementedException.
    void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback,
                        BrandCallback brandUpdateCallback) override;
    void GetAllEpisodesFromEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                   BrandAndEpisodesCallback callback) override;
    void GetBrandAndAllEpisodesFromRewindaFeed(const QUrl& feedUri,
                                               BrandAndEpisodesCallback callback) override;
    void GetBrandFromBrandLink(const QUrl& brandLink, BrandCallback callback) override;

    // The detail built from one reply; fails with JsonException when it cannot be mapped.
    static std::shared_ptr<BrandDetail> BuildBrandDetail(const QString& webSafeBrandName,
                                                         const QJsonObject& json);

private:
    void FetchBrand(const QString& webSafeBrandName, BrandDetailCallback callback,
                    ErrorCallback onErrorContinueAt);
};

}  // namespace rewinda::data
