/*
 * Turns one brand page reply into a BrandDetail and hands callers either the whole detail or one
 * part of it. The working requests pass through FetchBrand, which fills the address with the
 * web-safe name and gives FetchJsonAs the static BuildBrandDetail as its mapper. GetBrand, the
 * two-argument GetAllEpisodes and GetPeopleAlsoWatchedFromEpisode each issue a request of their
 * own and pick their part from the finished detail, so asking for two parts costs two fetches. The
 * remaining operations throw at once, before any callback is used.
 */
#include "data/gateway/BrandHubService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/JsonPath.h"
#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {

std::shared_ptr<BrandDetail> BrandHubService::BuildBrandDetail(const QString& webSafeBrandName,
                                                               const QJsonObject& json) {
    // Built on the first call and shared by later ones.
    static const JsonPath themePath(u"viewData.theme");
    auto detail = std::make_shared<BrandDetail>();
    detail->SetWebSafeBrandName(webSafeBrandName);
    // A JsonException from any extraction step leaves before the return, so a caller never
    // receives a half-filled detail.
    detail->SetEpisodes(BrandHubJsonHelper::ExtractEpisodes(json));
    detail->SetPeopleAlsoWatched(BrandHubJsonHelper::ExtractRecommendedBrands(json));
    detail->SetModel(BrandHubJsonHelper::ExtractBrandFromBrandJson(HelperTools::Key(json, u"brand")));
    detail->SetTheme(HelperTools::ToString(HelperTools::Path(QJsonValue(json), themePath)));
    return detail;
}

void BrandHubService::FetchBrand(const QString& webSafeBrandName, BrandDetailCallback callback,
                                 ErrorCallback onErrorContinueAt) {
    const QString uri = GatewaySecurity::FillUrl(VelmoraCmsSettings::BrandHubUrl(), webSafeBrandName);
    // The name is captured by value, so the mapper does not depend on the caller's string still
    // existing when the reply is mapped.
    FetchJsonAs<std::shared_ptr<BrandDetail>>(
        uri, [webSafeBrandName](const QJsonObject& json) { return BuildBrandDetail(webSafeBrandName, json); },
        std::move(callback), std::move(onErrorContinueAt));
}

void BrandHubService::GetBrandDetail(const QString& webSafeBrandName, BrandDetailCallback callback,
                                     ErrorCallback onErrorContinueAt) {
    FetchBrand(webSafeBrandName, std::move(callback), std::move(onErrorContinueAt));
}

void BrandHubService::GetBrand(const QString& webSafeBrandName, BrandCallback callback) {
    FetchBrand(webSafeBrandName,
               [callback = std::move(callback)](const std::shared_ptr<BrandDetail>& detail) {
                   callback(detail->Model());
               },
               {});
}

void BrandHubService::GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback) {
    // A null brand is not dereferenced; a null name goes into the request instead.
    FetchBrand(brand ? brand->BrandWebSafeTitle() : QString(),
               [callback = std::move(callback)](const std::shared_ptr<BrandDetail>& detail) {
                   callback(detail->Episodes());
               },
               {});
}

void BrandHubService::GetPeopleAlsoWatchedFromEpisode(const QString& webSafeBrandNameString,
                                                      BrandsCallback callback) {
    FetchBrand(webSafeBrandNameString,
               [callback = std::move(callback)](const std::shared_ptr<BrandDetail>& detail) {
                   callback(detail->PeopleAlsoWatched());
               },
               {});
}

// The third argument alone selects this overload; with two arguments the call reaches the working
// GetAllEpisodes.
void BrandHubService::GetAllEpisodes(const std::shared_ptr<BrandModel>&, EpisodesCallback, BrandCallback) {
    throw NotImplementedException();
}

void BrandHubService::GetAllEpisodesFromEpisode(const std::shared_ptr<EpisodeModel>&,
                                                BrandAndEpisodesCallback) {
    throw NotImplementedException();
}

void BrandHubService::GetBrandAndAllEpisodesFromRewindaFeed(const QUrl&, BrandAndEpisodesCallback) {
    throw NotImplementedException();
}

void BrandHubService::GetBrandFromBrandLink(const QUrl&, BrandCallback) {
    throw NotImplementedException();
}

}  // namespace rewinda::data
