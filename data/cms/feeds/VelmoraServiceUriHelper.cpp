#include "data/cms/feeds/VelmoraServiceUriHelper.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QVariantList>

#include <limits>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/UriEncoder.h"
#include "data/foundation/CompositeFormat.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

namespace {

using S = VelmoraCmsSettings;

QString Encode(const QString& text) {
    return UriEncoder::EncodeComponent(text.isNull() ? QString(u""_s) : text);
}

QString Fill(QStringView format, const QVariantList& values) {
    return CompositeFormat::Format(format, values);
}

QUrl Feed(QStringView format, const QString& value = {}) {
    return QUrl(Fill(format, {S::VelmoraPmlsdServiceRoot(), value}));
}

QUrl TextDocument(QStringView path) {
    return QUrl(S::VelmoraRegistrationServiceRoot() + path.toString());
}

// R, N, S, V, P of the sponsorship rows.
QVariantList SponsorshipValues(const QString& siteSection) {
    return {S::FwSponsorshipRoot(), S::FwNetworkId(), siteSection,
            VelmoraServiceUriHelper::PageViewRandomNumber(), Encode(S::FwImageProfile())};
}

QString SponsorshipHead() {
    return Fill(u"{0}/ad/g/1?nw={1}", {S::FwSponsorshipRoot(), S::FwNetworkId()});
}

QString SponsorshipTail(int width, int height) {
    return Fill(u"&pvrn={0}&resp=ad;;ptgt=s&envp={1}:{2}", {VelmoraServiceUriHelper::PageViewRandomNumber(),
                                                            S::FwNetworkId(), Encode(S::FwImageProfile())}) +
           Fill(u"&slid=1&w={0}&h={1}", {width, height});
}

}  // namespace

QUrl VelmoraServiceUriHelper::GetAtoZUri() {
    return Feed(u"{0}atoz.atom");
}

QUrl VelmoraServiceUriHelper::GetAtoZLetterUri(const QString& aToZLetter) {
    return Feed(u"{0}atoz/{1}/rewinda.atom", Encode(aToZLetter.toLower()));
}

QUrl VelmoraServiceUriHelper::GetCatchUpUri(const QString& catchUpDate) {
    QStringList segments = catchUpDate.split(u'/');
    for (QString& segment : segments) {
        segment = Encode(segment);
    }
    return Feed(u"{0}rewinda/episode-list/date/{1}.atom", segments.join(u'/'));
}

QUrl VelmoraServiceUriHelper::GetBrandLink(const QString& brandWebSafeName) {
    return Feed(u"{0}{1}.atom", Encode(brandWebSafeName));
}

QUrl VelmoraServiceUriHelper::GetBrandEpisodesUri(const QString& brandWebSafeName) {
    return Feed(u"{0}{1}/rewinda.atom", Encode(brandWebSafeName));
}

QUrl VelmoraServiceUriHelper::GetBrandPeopleAlsoWatchedUri(const QString& brandWebSafeName) {
    return Feed(u"{0}{1}/rewinda/recommendations.atom", Encode(brandWebSafeName));
}

QUrl VelmoraServiceUriHelper::GetSearchUri(const QString& searchTerm) {
    return Feed(u"{0}search/Rewinda/{1}.atom", searchTerm.isNull() ? QString(u""_s) : searchTerm);
}

QUrl VelmoraServiceUriHelper::QzRecommendsUri() {
    return Feed(u"{0}collections/rewinda-recommends/rewinda.atom");
}

QUrl VelmoraServiceUriHelper::CollectionsUri() {
    return Feed(u"{0}collections/xbox-collections/rewinda.atom");
}

QUrl VelmoraServiceUriHelper::CollectionsFlattenedUri() {
    return Feed(u"{0}collections/xbox-collections/flattened/rewinda.atom");
}

QUrl VelmoraServiceUriHelper::GenresUri() {
    return Feed(u"{0}tags.atom");
}

QUrl VelmoraServiceUriHelper::QzFaqTextService() {
    return TextDocument(u"xbox/faq.txt");
}

QUrl VelmoraServiceUriHelper::QzTandCTextService() {
    return TextDocument(u"xbox/tandc.txt");
}

QUrl VelmoraServiceUriHelper::QzContactUsTextService() {
    return TextDocument(u"xbox/privacy.txt");
}

QUrl VelmoraServiceUriHelper::QzPrivacyPolicyTextService() {
    const auto deployment = DeploymentSettings::Current();
    const QString key = u"contactUsPageUrl"_s;
    return deployment->Contains(key) ? QUrl(deployment->Text(key)) : QUrl();
}

QUrl VelmoraServiceUriHelper::GetConsoleSponsorshipUri() {
    return QUrl(Fill(u"{0}/ad/g/1?nw={1}&csid={2}&pvrn={3}&resp=ad;;ptgt=s&envp={4}&slid=1&w=127&h=58",
                     SponsorshipValues(Encode(S::FwRootSiteSectionId()) + u"/home"_s)));
}

QUrl VelmoraServiceUriHelper::GetFreeWheelConsoleSponsorshipUri() {
    return GetConsoleSponsorshipUri();
}

QUrl VelmoraServiceUriHelper::Get640ConsoleSplashScreenUri() {
    return GetFreeWheelConsoleSplashScreenUri(640, 480);
}

QUrl VelmoraServiceUriHelper::Get1280ConsoleSplashScreenUri() {
    return GetFreeWheelConsoleSplashScreenUri(1280, 720);
}

QUrl VelmoraServiceUriHelper::GetFreeWheelConsoleSplashScreenUri(int width, int height) {
    return QUrl(Fill(u"{0}/ad/g/1?nw={1}&csid={2}&pvrn={3}&resp=ad;;ptgt=s&envp={4}&slid=1",
                     SponsorshipValues(Encode(S::FwRootSiteSectionId()))) +
                Fill(u"&w={0}&h={1}", {width, height}));
}

QUrl VelmoraServiceUriHelper::GetAppSponsorshipUri(int width, int height) {
    return QUrl(SponsorshipHead() + Fill(u"&csid={0}/home", {Encode(S::FwRootSiteSectionId())}) +
                SponsorshipTail(width, height));
}

QUrl VelmoraServiceUriHelper::GetBrandSponsorshipUri(const QString& brandWebSafeName, const QString&) {
    QVariantList values = SponsorshipValues(Encode(S::FwRootSiteSectionId()));
    values.append(Encode(brandWebSafeName));
    return QUrl(Fill(
        u"{0}/ad/g/1?nw={1}&csid={2}/programmes/{5}&pvrn={3}&resp=ad;;ptgt=s&envp={4}&slid=1&w=156&h=116",
        values));
}

QUrl VelmoraServiceUriHelper::GetBrandSponsorshipUri(const QString& brandWebSafeName,
                                                     const QString& programmeId, int width, int height) {
    return QUrl(SponsorshipHead() +
                Fill(u"&caid={0}&csid={1}/programmes/{2}",
                     {Encode(programmeId), Encode(S::FwRootSiteSectionId()), Encode(brandWebSafeName)}) +
                SponsorshipTail(width, height));
}

QUrl VelmoraServiceUriHelper::GetCollectionSponsorshipUri(
    const QString& collectionWebSafeName, SupportedCollectionSponsorImageDimensions sizeRequired) {
    QStringView size;
    switch (sizeRequired) {
        case SupportedCollectionSponsorImageDimensions::w156xh116:
            size = u"&w=156&h=116";
            break;
        case SupportedCollectionSponsorImageDimensions::w100xh56:
            size = u"&w=100&h=56";
            break;
        default:
            return {};
    }
    QVariantList values = SponsorshipValues(Encode(S::FwRootSiteSectionId()));
    values.append(Encode(collectionWebSafeName));
    return QUrl(
        Fill(u"{0}/ad/g/1?nw={1}&csid={2}/pmlsd/collections/{5}&pvrn={3}&resp=ad;;ptgt=s&envp={4}&slid=1",
             values) +
        size.toString());
}

QUrl VelmoraServiceUriHelper::GetInStreamAdsUri(const QString& videoId, const QString&, int duration,
                                                const QString&, const QString& vcid, int networkId,
                                                const QString& adBreaksQueryString, const QString&) {
    const QString visitor = Encode(vcid);
    return QUrl(
        Fill(u"{0}/ad/g/1?nw={1}&flag=+exvt+sltp+qtcb&metr=1031&resp=xml&caid={2}",
             {S::FwSponsorshipRoot(), networkId, Encode(videoId)}) +
        Fill(u"&csid={0}&vdur={1}&prof={2}",
             {Encode(S::FwSiteSectionId()), duration, Encode(S::FwProfile())}) +
        Fill(u"&vcid={0};&_fw_vcid2={1}:{2}&guid={3}", {visitor, S::FwNetworkId(), visitor, visitor}) +
        adBreaksQueryString);
}

QUrl VelmoraServiceUriHelper::GetOnPauseAdUri(const QString& videoId, const QString& siteSelection,
                                              int duration, int networkId) {
    return QUrl(
        Fill(u"{0}/ad/g/1?nw={1}&resp=ad&caid={2}&csid={3}&vdur={4}&prof=g_image2&pvrn={5};;"
             u"slid=pauseAd&tpos=0&tpcl=pause_midroll&ptgt=a",
             {S::FwSponsorshipRoot(), networkId, Encode(videoId), Encode(siteSelection), duration,
              PageViewRandomNumber()}));
}

int VelmoraServiceUriHelper::PageViewRandomNumber() {
    return int(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
}

}  // namespace rewinda::data
