/*
 * Reads the stub's whole catalogue through the real providers and checks both what they deliver
 * and what the stub was asked. Each test starts an operation, pumps the event loop until the
 * callback has filled a local slot, then looks at the models and, where the request itself
 * matters, at the stub's log. The providers share the request maker and URI encoder of the
 * fixture, and failures are counted by RecordFailure(), so a final Failures() of 0 covers the
 * reads that were given that callback. The helpers below wrap the reads that several tests repeat.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QSet>

#include "CatalogueStubFixture.h"
#include "data/cms/ads/CmsQzInStreamAdvertisingService.h"
#include "data/cms/ads/CmsQzOnPageAdvertisingService.h"
#include "data/cms/assets/CmsAssetDataProvider.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/providers/CmsAtoZDataProvider.h"
#include "data/cms/providers/CmsCatchUpDataProvider.h"
#include "data/cms/providers/CmsCollectionDataProvider.h"
#include "data/cms/providers/CmsGenreDataProvider.h"
#include "data/cms/providers/CmsQzRecommendsDataProvider.h"
#include "data/cms/providers/CmsSearchDataProvider.h"
#include "data/cms/providers/CmsVelmoraBrandDataProvider.h"
#include "data/cms/providers/CmsVelmoraEpisodeDataProvider.h"
#include "data/cms/security/WinRTDecryptor.h"
#include "data/cms/texts/CmsFaqDataProvider.h"
#include "data/cms/texts/CmsHelpDataProvider.h"
#include "data/cms/texts/CmsQzTextProvider.h"
#include "support/FakeSignInService.h"

namespace rewinda::testing {
namespace {

using namespace data;
using H = VelmoraServiceUriHelper;

class CatalogueStubTest : public CatalogueStubFixture {
protected:
    // Blocks until the episode feed of `brand` has been read. The call has no failure callback, so
    // a failed read shows up as a timeout, and the caller then gets an empty list.
    EpisodeList EpisodesOf(const QString& brand) {
        std::optional<EpisodeList> episodes;
        auto model = std::make_shared<BrandModel>();
        model->SetEpisodesLink(H::GetBrandEpisodesUri(brand));
        CmsVelmoraEpisodeDataProvider(maker, uriEncoder).GetAllEpisodes(model, [&](const EpisodeList& e) {
            episodes = e;
        });
        EXPECT_TRUE(Arrives(episodes));
        return episodes.value_or(EpisodeList{});
    }
    // Returns null if the read fails. Waiting for a recorded failure as well as for the result
    // keeps a failed read from running into the timeout.
    std::shared_ptr<AssetInformation> AssetOf(const std::shared_ptr<EpisodeModel>& episode) {
        std::shared_ptr<AssetInformation> info;
        CmsAssetDataProvider provider(maker, uriEncoder, std::make_shared<WinRTDecryptor>());
        provider.GetAssetInformation(
            episode, [&](const auto& i) { info = i; }, false, RecordFailure());
        EXPECT_TRUE(PumpUntil([&] { return info != nullptr || Failures() > 0; }));
        return info;
    }
    // The statuses the ad server answered, in order.
    QList<int> SponsorStatuses() const {
        QList<int> statuses;
        for (const QJsonValue& request : Stub().Requests(QStringLiteral("/ad/g/1"))) {
            statuses.append(request[QStringLiteral("status")].toInt());
        }
        return statuses;
    }
    // A plain GET through the same HTTP client.
    platform::net::HttpResult Get(const QUrl& url) {
        std::optional<platform::net::HttpResult> result;
        platform::net::HttpRequest request;
        request.url = url;
        http->Send(request, [&](platform::net::HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(Arrives(result));
        return result.value_or(platform::net::HttpResult{});
    }
};

TEST_F(CatalogueStubTest, BrowsingFeedsCarryTheServiceKey) {
    std::optional<ContentList> found;
    CmsSearchDataProvider(maker, uriEncoder)
        .GetSearchResults(
            QStringLiteral("harbour lights"), [&](const ContentList& r) { found = r; }, RecordFailure());
    ASSERT_TRUE(Arrives(found));
    ASSERT_EQ(found->size(), 1);
    EXPECT_EQ(found->front()->Name(), QStringLiteral("Harbour Lights"));
    const QJsonArray searches = Stub().Requests(QStringLiteral("/pmlsd/search/.*"));
    ASSERT_EQ(searches.size(), 1);
    // Compared with the configured key instead of a literal, so the test holds for whatever key
    // the settings carry.
    EXPECT_EQ(Header(searches[0], "X-Qz-API-Key"), VelmoraCmsSettings::VelmoraServiceKey());
    // The log shows the decoded path, with a plain space between the two words.
    EXPECT_EQ(searches[0][QStringLiteral("path")].toString(),
              QStringLiteral("/pmlsd/search/Rewinda/harbour lights.atom"));

    // Categories, followed page by page to the end.
    std::optional<GenreList> genres;
    CmsGenreDataProvider genreProvider(maker, uriEncoder);
    genreProvider.GetAll([&](const GenreList& g) { genres = g; }, RecordFailure());
    ASSERT_TRUE(Arrives(genres));
    ASSERT_FALSE(genres->isEmpty());
    // The category order is optional, and at least one genre has to lack it so that this form is
    // read too.
    bool someWithoutOrder = false;
    for (const auto& genre : *genres) {
        someWithoutOrder = someWithoutOrder || !genre->CategoryOrder().has_value();
        int listed = 0;
        QUrl page = genre->BrandsLink();
        // Follows the next-page link until it is empty. The limit of 10 keeps a feed that links
        // back to itself from looping forever; the check after the loop then fails, because `page`
        // is still set.
        for (int pages = 0; !page.isEmpty() && pages < 10; ++pages) {
            // An empty URL still fills the slot: no value means no reply yet, an empty URL means
            // that this was the last page.
            std::optional<QUrl> next;
            genreProvider.GetBrands(
                page,
                [&](const BrandList& b, const QUrl& n) {
                    listed += int(b.size());
                    next = n;
                },
                RecordFailure());
            ASSERT_TRUE(Arrives(next)) << genre->Name().toStdString();
            page = *next;
        }
        // The feed may list fewer programmes than its count says, but not more.
        EXPECT_LE(listed, genre->Count()) << genre->Name().toStdString();
        EXPECT_TRUE(page.isEmpty());
    }
    EXPECT_TRUE(someWithoutOrder);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(CatalogueStubTest, AtoZLettersAndLetterPages) {
    CmsAtoZDataProvider provider(maker, uriEncoder);
    std::optional<AtoZLetterList> letters;
    provider.GetAllAtoZLetters([&](const AtoZLetterList& l) { letters = l; }, true);
    ASSERT_TRUE(Arrives(letters));
    // More than the alphabet's 26, since entries such as "0-9" are included.
    ASSERT_EQ(letters->size(), 28);
    QSet<QString> withBrands;
    QSet<QString> without;
    // Sorts the names by whether the letter has programmes; both kinds must occur, or one side of
    // the flag would go untested.
    for (const auto& letter : *letters) {
        (letter->HasBrands() ? withBrands : without).insert(letter->Name());
    }
    EXPECT_TRUE(withBrands.contains(QStringLiteral("0-9")));
    EXPECT_FALSE(without.isEmpty());

    std::optional<BrandByLetterList> numbers;
    provider.GetBrandsForAtoZLetter(
        QStringLiteral("0-9"), [&](const BrandByLetterList& b, const QUrl&) { numbers = b; },
        RecordFailure());
    ASSERT_TRUE(Arrives(numbers));
    ASSERT_FALSE(numbers->isEmpty());
    EXPECT_EQ(numbers->front()->Name(), QStringLiteral("9 Lives Lane"));
    // "All" reads the feed of "a".
    std::optional<BrandByLetterList> all;
    provider.GetBrandsForAtoZLetter(
        QStringLiteral("All"), [&](const BrandByLetterList& b, const QUrl&) { all = b; }, RecordFailure());
    ASSERT_TRUE(Arrives(all));
    // The log is the evidence, as the delivered list alone does not say which letter it came from.
    EXPECT_EQ(Stub().Requests(QStringLiteral("/pmlsd/atoz/a/rewinda.atom")).size(), 1);
}

TEST_F(CatalogueStubTest, CatchUpHasEveryChannelOnTheLastWeek) {
    CmsCatchUpDataProvider provider(maker, uriEncoder, dateTime);
    // A plain list without a wait: the dates are delivered before GetAllCatchUpDates returns,
    // while the episodes below have to be fetched.
    CatchUpDayList days;
    provider.GetAllCatchUpDates([&](const CatchUpDayList& d) { days = d; });
    ASSERT_EQ(days.size(), 30);
    // Reads the first 7 of the 30 days offered, one feed per day.
    for (int i = 0; i < 7; ++i) {
        std::optional<EpisodeList> episodes;
        provider.GetAllEpisodes(
            days[i], [&](const EpisodeList& e) { episodes = e; }, RecordFailure());
        ASSERT_TRUE(Arrives(episodes));
        QSet<QString> channels;
        for (const auto& episode : *episodes) {
            channels.insert(episode->TransmissionChannelCode());
            // Compares dates without the time of day, so an episode may be shown at any hour but
            // must belong to the day asked for.
            EXPECT_EQ(episode->TransmissionDate().Date(), days[i]->CatchUpDate().Date());
        }
        // A set keeps each channel once, so 5 means five different channels, however many episodes
        // the day has.
        EXPECT_EQ(channels.size(), 5) << "day " << i;
    }
}

TEST_F(CatalogueStubTest, CollectionsRecommendationsAndProgrammeFeeds) {
    CmsCollectionDataProvider collections(maker, uriEncoder);
    std::optional<CollectionList> list;
    collections.GetAll([&](const CollectionList& c) { list = c; }, RecordFailure());
    ASSERT_TRUE(Arrives(list));
    ASSERT_FALSE(list->isEmpty());
    // Opens every collection the list offers, so one with no content fails the test under its own
    // name.
    for (const auto& collection : *list) {
        EXPECT_FALSE(collection->WebSafeName().isEmpty());
        std::optional<ContentList> content;
        collections.GetContent(
            collection, [&](const ContentList& c) { content = c; }, RecordFailure());
        ASSERT_TRUE(Arrives(content));
        EXPECT_FALSE(content->isEmpty()) << collection->Name().toStdString();
    }
    std::optional<CollectionFlattenedList> flattened;
    collections.GetAllFlattened([&](const CollectionFlattenedList& f) { flattened = f; });
    ASSERT_TRUE(Arrives(flattened));
    EXPECT_FALSE(flattened->isEmpty());

    CmsQzRecommendsDataProvider recommends(maker, uriEncoder);
    // The outer optional tells whether the callback ran, the inner one whether the feed held a
    // version; a single level could not tell "no answer yet" from "no version".
    std::optional<std::optional<double>> version;
    recommends.GetRecommendedBrandsPlatformClientVersion([&](std::optional<double> v) { version = v; });
    ASSERT_TRUE(Arrives(version));
    EXPECT_EQ(*version, std::optional<double>(1.2));

    CmsVelmoraEpisodeDataProvider episodes(maker, uriEncoder);
    std::optional<BrandList> alsoWatched;
    episodes.GetPeopleAlsoWatchedFromEpisode(QStringLiteral("harbour-lights"),
                                             [&](const BrandList& b) { alsoWatched = b; });
    ASSERT_TRUE(Arrives(alsoWatched));
    EXPECT_FALSE(alsoWatched->isEmpty());

    std::shared_ptr<BrandModel> brand;
    CmsVelmoraBrandDataProvider(maker, uriEncoder)
        .GetBrandFromBrandLink(H::GetBrandLink(QStringLiteral("harbour-lights")),
                               [&](const auto& b) { brand = b; });
    // This call has no failure callback and would not deliver on a failed read, so a missing
    // programme shows as a timeout.
    ASSERT_TRUE(PumpUntil([&] { return brand != nullptr; }));
    EXPECT_EQ(brand->Name(), QStringLiteral("Harbour Lights"));
    EXPECT_FALSE(brand->EpisodesLink().isEmpty());
    EXPECT_EQ(Failures(), 0);
}

TEST_F(CatalogueStubTest, PlayableEpisodesDecipherToTheStubsStream) {
    const EpisodeList episodes = EpisodesOf(QStringLiteral("harbour-lights"));
    ASSERT_FALSE(episodes.isEmpty());
    const auto& episode = episodes.front();
    EXPECT_TRUE(episode->ProgrammeId().contains(u'/'));
    EXPECT_EQ(episode->WebSafeBrandNameString(), QStringLiteral("harbour-lights"));
    const auto info = AssetOf(episode);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Status(), QStringLiteral("OK"));
    // The token has to decipher to the same address as the stream address beside it; a wrong
    // decryption would show here.
    EXPECT_EQ(info->DecryptedTokenUri(), info->StreamUri());
    EXPECT_TRUE(info->DecryptedTokenUri().path().endsWith(QStringLiteral("/master.m3u8")));
    EXPECT_EQ(info->ProgrammeId(), episode->ProgrammeId());
    ASSERT_TRUE(info->Adverts());
    EXPECT_FALSE(info->Adverts()->Breaks().isEmpty());
    EXPECT_TRUE(info->EndCreditSqueezeIn().has_value());

    // The schedule the ad plug-in reads: one VMAP break per asset break, VAST linear creatives inside.
    CmsQzInStreamAdvertisingService ads(std::make_shared<FakeSignInService>());
    // Only builds the address from the asset's advert data; the schedule is fetched by the Get
    // that follows.
    const QUrl adsUrl = ads.GetInStreamAdsUri(QStringLiteral("device-1"), info->Adverts());
    const auto reply = Get(adsUrl);
    ASSERT_FALSE(reply.failure);
    QDomDocument schedule;
    // The second argument turns on namespace processing, without which localName() and the lookup
    // by namespace below would find nothing.
    ASSERT_TRUE(schedule.setContent(reply.response.body, true));
    EXPECT_EQ(schedule.documentElement().localName(), QStringLiteral("VMAP"));
    EXPECT_EQ(schedule
                  .elementsByTagNameNS(QStringLiteral("http://www.iab.net/videosuite/vmap"),
                                       QStringLiteral("AdBreak"))
                  .size(),
              info->Adverts()->Breaks().size());
    EXPECT_GT(schedule.elementsByTagName(QStringLiteral("MediaFile")).size(), 0);
    // Fetched for its effect on the log: the schedule was answered with 200, and the pause image
    // with a redirect, 302, in that order.
    Get(ads.GetOnPauseAdUri(info->Adverts()));
    EXPECT_EQ(SponsorStatuses(), (QList<int>{200, 302}));
}

TEST_F(CatalogueStubTest, UnplayableEpisodesAnswerError) {
    // One row per episode the stub refuses to play; the flag says whether its error report carries
    // a description as well as a code.
    const struct {
        const char* webSafeId;
        bool withDescription;
    } cases[] = {{"5-0501-001", true}, {"6-0601-001", false}, {"7-0701-002", false}};
    for (const auto& c : cases) {
        auto episode = std::make_shared<EpisodeModel>();
        episode->SetAssetInfoServiceUrl(
            Stub().Url(QStringLiteral("/ais/PROD/") + QString::fromLatin1(c.webSafeId)));
        // An ERROR status is a normal reply and arrives through the result callback, so it must
        // not count as a failure; the last line of this test relies on that.
        const auto info = AssetOf(episode);
        ASSERT_TRUE(info) << c.webSafeId;
        EXPECT_EQ(info->Status(), QStringLiteral("ERROR")) << c.webSafeId;
        EXPECT_NE(info->ServiceReport().ReturnCode(), 0);
        // Null exactly when no description is expected: for 5-0501-001 the flag is true, so
        // isNull() has to be false.
        EXPECT_EQ(info->ServiceReport().Description().isNull(), !c.withDescription) << c.webSafeId;
        EXPECT_TRUE(info->DecryptedTokenUri().isEmpty());
    }
    // The feeds list only what can play: every episode of a programme's feed answers OK.
    for (const auto& episode :
         EpisodesOf(QStringLiteral("lantern-hill")) + EpisodesOf(QStringLiteral("harbour-lights"))) {
        const auto info = AssetOf(episode);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Status(), QStringLiteral("OK")) << episode->ProgrammeId().toStdString();
    }
    EXPECT_EQ(Failures(), 0);
}

TEST_F(CatalogueStubTest, SponsorshipImagesRedirectToTheImage) {
    CmsQzOnPageAdvertisingService onPage;
    // The replies of the first four calls are dropped, since the stub's log shows both the
    // redirects and the images they led to.
    Get(onPage.GetConsoleSponsorshipUri());
    Get(onPage.GetAppSponsorshipUri(400, 144));
    Get(VelmoraServiceUriHelper::Get640ConsoleSplashScreenUri());
    auto collection = std::make_shared<CollectionModel>();
    collection->SetWebSafeName(QStringLiteral("weekend-box-sets"));
    Get(onPage.GetCollectionSponsorshipUri(collection, SupportedCollectionSponsorImageDimensions::w156xh116));
    // The same model under another name: this collection has no sponsor, so the answer is 204
    // without a redirect.
    collection->SetWebSafeName(QStringLiteral("rewinda-recommends"));
    const auto unsponsored = Get(
        onPage.GetCollectionSponsorshipUri(collection, SupportedCollectionSponsorImageDimensions::w156xh116));
    EXPECT_EQ(unsponsored.response.status, 204);
    EXPECT_EQ(SponsorStatuses(), (QList<int>{302, 302, 302, 302, 204}));
    // Each redirect leads to the sponsor's image at the size asked for.
    QStringList images;
    // Five sponsor requests give only four images, because the 204 leads nowhere. The sizes follow
    // the calls above, for instance 400x144 from the two arguments, and the collection has a
    // sponsor of its own.
    for (const QJsonValue& request : Stub().Requests(QStringLiteral("/images/.*"))) {
        images.append(request[QStringLiteral("path")].toString());
    }
    EXPECT_EQ(images, (QStringList{QStringLiteral("/images/127x58/sponsor-01.png"),
                                   QStringLiteral("/images/400x144/sponsor-01.png"),
                                   QStringLiteral("/images/640x480/sponsor-01.png"),
                                   QStringLiteral("/images/156x116/sponsor-02.png")}));
}

TEST_F(CatalogueStubTest, HelpDocumentsAndTexts) {
    std::optional<FaqList> faqs;
    CmsFaqDataProvider(maker, uriEncoder).GetFaq([&](const FaqList& f) { faqs = f; }, RecordFailure());
    ASSERT_TRUE(Arrives(faqs));
    EXPECT_EQ(faqs->size(), 5);
    // The ampersand is escaped in XML and must come out as a plain character.
    EXPECT_EQ(faqs->at(3)->Question(), QStringLiteral("I forgot my password & my PIN"));
    std::optional<LinkList> links;
    CmsHelpDataProvider(maker, uriEncoder).GetLinks([&](const LinkList& l) { links = l; }, RecordFailure());
    ASSERT_TRUE(Arrives(links));
    ASSERT_EQ(links->size(), 3);
    // The links must point at the stub, so following one does not leave the test setup.
    EXPECT_TRUE(links->front()->Url().toString().startsWith(Stub().BaseUrl()));
    CmsQzTextProvider texts(maker, uriEncoder);
    // The three texts are requested together and may arrive in any order, so a single wait covers
    // them all.
    std::optional<QString> terms, faqText, privacy;
    texts.GetTandCText([&](const QString& t) { terms = t; });
    texts.GetFaqText([&](const QString& t) { faqText = t; });
    texts.GetPrivacyPolicyText([&](const QString& t) { privacy = t; });
    ASSERT_TRUE(PumpUntil([&] { return terms && faqText && privacy; }));
    EXPECT_TRUE(terms->startsWith(QStringLiteral("Rewinda terms of use")));
    EXPECT_TRUE(faqText->startsWith(QStringLiteral("Rewinda frequently asked questions")));
    EXPECT_TRUE(privacy->contains(QStringLiteral("Contact us")));
    // Help documents and texts lie outside /pmlsd, and the service key must not be sent with them,
    // in contrast to the search above.
    for (const QJsonValue& request : Stub().Requests(QStringLiteral("/(xbox|devices|web)/.*"))) {
        EXPECT_FALSE(HeaderNames(request).contains(QStringLiteral("X-Qz-API-Key")));
    }
}

TEST_F(CatalogueStubTest, TheCatalogueKeyIsChecked) {
    // The request maker already exists at this point, so the test also relies on the key being
    // read when a request is made and not when the maker is built.
    VelmoraCmsSettings::SetVelmoraServiceKey(QStringLiteral("0000"));
    std::optional<Error> failure;
    // The result callback does nothing: if the stub accepted the key, `failure` would stay unset
    // and the wait below would fail the test.
    CmsGenreDataProvider(maker, uriEncoder)
        .GetAll([](const GenreList&) {}, [&](const Error& e) { failure = e; });
    ASSERT_TRUE(Arrives(failure));
    // Null when the error is of another type, hence the fatal check before the status is read.
    const auto* web = ErrorAs<WebException>(*failure);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->StatusCode(), std::optional<int>(403));
}

}  // namespace
}  // namespace rewinda::testing
