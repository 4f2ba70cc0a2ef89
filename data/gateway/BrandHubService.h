#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/IBrandHubService.h"

namespace rewinda::data {

// The same aliases as the catalogue providers' (identical redeclarations), so that this service can serve
// the brand and episode provider interfaces.
using EpisodeList = QList<std::shared_ptr<EpisodeModel>>;
using BrandList = QList<std::shared_ptr<BrandModel>>;
using EpisodesCallback = std::function<void(const EpisodeList&)>;
using BrandsCallback = std::function<void(const BrandList&)>;
using BrandCallback = std::function<void(const std::shared_ptr<BrandModel>&)>;
using BrandAndEpisodesCallback = std::function<void(const std::shared_ptr<BrandModel>&, const EpisodeList&)>;

// A brand page from the gateway: the brand, its on-demand episodes, the brands people also watched and
// the colour theme, fetched with a bearer token from BrandHubUrl.
class BrandHubService : public ApigeeServiceWithToken, public IBrandHubService {
public:
    void GetBrandDetail(const QString& webSafeBrandName, BrandDetailCallback callback,
                        ErrorCallback onErrorContinueAt) override;

    // Parts of the detail for callers that take no error continuation: their failures are logged.
    void GetBrand(const QString& webSafeBrandName, BrandCallback callback);
    void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback);
    void GetPeopleAlsoWatchedFromEpisode(const QString& webSafeBrandNameString, BrandsCallback callback);

    // Catalogue operations the gateway does not offer: each throws NotImplementedException.
    void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback,
                        BrandCallback brandUpdateCallback);
    void GetAllEpisodesFromEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                   BrandAndEpisodesCallback callback);
    void GetBrandAndAllEpisodesFromRewindaFeed(const QUrl& feedUri, BrandAndEpisodesCallback callback);
    void GetBrandFromBrandLink(const QUrl& brandLink, BrandCallback callback);

    // The detail built from one reply; fails with JsonException when it cannot be mapped.
    static std::shared_ptr<BrandDetail> BuildBrandDetail(const QString& webSafeBrandName,
                                                         const QJsonObject& json);

private:
    void FetchBrand(const QString& webSafeBrandName, BrandDetailCallback callback,
                    ErrorCallback onErrorContinueAt);
};

}  // namespace rewinda::data
