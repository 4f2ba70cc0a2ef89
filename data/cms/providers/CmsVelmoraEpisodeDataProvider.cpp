/*
 * Fetches a programme's episode feed and turns it into episodes, alone or together with the
 * programme or its presentation brand; a further call fetches related programmes. The methods
 * differ in how they find the feed address (from a brand, an episode, a name or a ready URL) and
 * in what they read from it. Where one feed yields two results, a small struct carries them from
 * the parser to the callback, so both come from the same document.
 */
#include "data/cms/providers/CmsVelmoraEpisodeDataProvider.h"

#include <utility>

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"
#include "data/cms/providers/CmsQzRecommendsDataProvider.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

namespace {

struct BrandAndEpisodes {
    std::shared_ptr<BrandModel> brand;
    EpisodeList episodes;
};

struct EpisodesAndPresentation {
    EpisodeList episodes;
    QString presentationBrand;  // null when the feed has none
};

// Passes each part on to ui_thread::HandOver; a model added to the struct needs its own line here.
void HandOver(const BrandAndEpisodes& result) {
    ui_thread::HandOver(result.brand);
    ui_thread::HandOver(result.episodes);
}

// The brand text is a plain string value and not a model, so only the episodes are passed on.
void HandOver(const EpisodesAndPresentation& result) {
    ui_thread::HandOver(result.episodes);
}

}  // namespace

void CmsVelmoraEpisodeDataProvider::GetAllEpisodes(const std::shared_ptr<BrandModel>& brand,
                                                   EpisodesCallback callback) {
    // A null brand throws at the call, before any fetch starts, so the callback does not run.
    if (!brand) {
        throw ArgumentNullException(u"brand"_s);
    }
    // The encoder is taken now and kept alive by the lambda, so a later SetUriEncoder does not
    // affect a fetch already begun.
    Fetch(
        brand->EpisodesLink(), {true, true, {}},
        [encoder = UriEncoder()](const XmlDocument& doc) {
            return VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(RequireFeedRoot(doc), *encoder, false);
        },
        [callback = std::move(callback)](const EpisodeList& episodes) { callback(episodes); });
}

void CmsVelmoraEpisodeDataProvider::GetBrandAndAllEpisodesFromRewindaFeed(const QUrl& feedUri,
                                                                          BrandAndEpisodesCallback callback) {
    Fetch(
        feedUri, {true, true, {}},
        [encoder = UriEncoder()](const XmlDocument& doc) {
            const XmlElement root = RequireFeedRoot(doc);
            return BrandAndEpisodes{
                VelmoraAtomFeedHelper::ExtractBrandFromBrandEpisodesFeedHeader(root),
                VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(root, *encoder, false)};
        },
        [callback = std::move(callback)](const BrandAndEpisodes& result) {
            callback(result.brand, result.episodes);
        });
}

void CmsVelmoraEpisodeDataProvider::GetAllEpisodesFromEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                                              BrandAndEpisodesCallback callback) {
    if (!episode) {
        throw ArgumentNullException(u"episode"_s);
    }
    // Only the episode's web-safe brand name is used; the brand and the episodes both come from
    // the feed.
    GetBrandAndAllEpisodesFromRewindaFeed(
        VelmoraServiceUriHelper::GetBrandEpisodesUri(episode->WebSafeBrandNameString()), std::move(callback));
}

void CmsVelmoraEpisodeDataProvider::GetPeopleAlsoWatchedFromEpisode(const QString& webSafeBrandNameString,
                                                                    BrandsCallback callback) {
    // An empty list can mean a failure as well as no related programmes, and the caller cannot
    // tell which.
    Fetch(VelmoraServiceUriHelper::GetBrandPeopleAlsoWatchedUri(webSafeBrandNameString),
          {false, true, [callback](const Error&) { callback({}); }}, &ExtractBrands,
          [callback](const BrandList& brands) { callback(brands); });
}

void CmsVelmoraEpisodeDataProvider::GetAllEpisodes(const std::shared_ptr<BrandModel>& brand,
                                                   EpisodesCallback callback,
                                                   BrandCallback brandUpdateCallback) {
    if (!brand) {
        throw ArgumentNullException(u"brand"_s);
    }
    Fetch(
        brand->EpisodesLink(), {true, true, {}},
        [encoder = UriEncoder()](const XmlDocument& doc) {
            const XmlElement root = RequireFeedRoot(doc);
            const XmlElement presentation = FirstChild(root, DcNs, u"relation.presentationBrand");
            return EpisodesAndPresentation{
                VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(root, *encoder, false),
                presentation.isNull() ? QString() : presentation.text()};
        },
        [brand, callback = std::move(callback),
         brandUpdateCallback = std::move(brandUpdateCallback)](const EpisodesAndPresentation& result) {
            // The episodes go out first, so this callback still sees the brand with its earlier
            // presentation brand.
            callback(result.episodes);
            // The test is for null and not for empty, so an empty but non-null text is still set
            // on the brand.
            if (!result.presentationBrand.isNull()) {
                brand->SetPresentationBrand(result.presentationBrand);
                if (brandUpdateCallback) {
                    brandUpdateCallback(brand);
                }
            }
        });
}

BrandList CmsVelmoraEpisodeDataProvider::ExtractBrands(const XmlDocument& doc) {
    return CmsQzRecommendsDataProvider::ExtractBrands(doc);
}

}  // namespace rewinda::data
