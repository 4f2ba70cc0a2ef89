#pragma once

#include <QString>
#include <QUrl>

#include "data/cms/ads/SupportedCollectionSponsorImageDimensions.h"

namespace rewinda::data {

// Every address of the catalogue service, the text documents and the ad server. Each call reads the
// roots and ids in force from VelmoraCmsSettings, so an environment switch shows on the next address.
// Texts put into a path segment or query value are percent-encoded as one component here; the search
// term is the exception, as its caller encodes it.
class VelmoraServiceUriHelper {
public:
    VelmoraServiceUriHelper() = delete;

    static QUrl GetAtoZUri();
    static QUrl GetAtoZLetterUri(const QString& aToZLetter);
    // `catchUpDate` is "yyyy/MM/dd"; each of its segments is encoded on its own.
    static QUrl GetCatchUpUri(const QString& catchUpDate);
    static QUrl GetBrandLink(const QString& brandWebSafeName);
    static QUrl GetBrandEpisodesUri(const QString& brandWebSafeName);
    static QUrl GetBrandPeopleAlsoWatchedUri(const QString& brandWebSafeName);
    // `searchTerm` must already be encoded with IUriEncoder::UrlEncode.
    static QUrl GetSearchUri(const QString& searchTerm);
    static QUrl QzRecommendsUri();
    static QUrl CollectionsUri();
    static QUrl CollectionsFlattenedUri();
    static QUrl GenresUri();

    static QUrl QzFaqTextService();
    static QUrl QzTandCTextService();
    static QUrl QzContactUsTextService();
    // The viewer contact-us web page of the deployment ("contactUsPageUrl"); empty when it has none.
    static QUrl QzPrivacyPolicyTextService();

    static QUrl GetConsoleSponsorshipUri();
    static QUrl GetFreeWheelConsoleSponsorshipUri();
    static QUrl Get640ConsoleSplashScreenUri();
    static QUrl Get1280ConsoleSplashScreenUri();
    static QUrl GetFreeWheelConsoleSplashScreenUri(int width, int height);
    static QUrl GetAppSponsorshipUri(int width, int height);
    static QUrl GetBrandSponsorshipUri(const QString& brandWebSafeName, const QString& programmeId);
    static QUrl GetBrandSponsorshipUri(const QString& brandWebSafeName, const QString& programmeId, int width,
                                       int height);
    // Empty for the sizes the ad server has no collection sponsorship in.
    static QUrl GetCollectionSponsorshipUri(const QString& collectionWebSafeName,
                                            SupportedCollectionSponsorImageDimensions sizeRequired);
    // The site section and profile always come from the settings; `siteSelection`, `qzProfile` and
    // `adTargetingQueryString` are accepted and not used. `adBreaksQueryString` is slot syntax built by
    // the in-stream service and goes in as it is.
    static QUrl GetInStreamAdsUri(const QString& videoId, const QString& siteSelection, int duration,
                                  const QString& qzProfile, const QString& vcid, int networkId,
                                  const QString& adBreaksQueryString, const QString& adTargetingQueryString);
    static QUrl GetOnPauseAdUri(const QString& videoId, const QString& siteSelection, int duration,
                                int networkId);

    // A fresh page-view random number: non-negative, 32-bit.
    static int PageViewRandomNumber();
};

}  // namespace rewinda::data
