/*
 * Checks the providers for search, genres, collections, recommendations, episodes, programmes and
 * channels against scripted feeds. A test serves XML at an address, calls the provider, waits
 * until the callback has filled an optional, and then looks at which entries survived and what was
 * read from them. Much of the input is deliberately incomplete, because the rules for leaving out
 * an entry differ from one provider to another. The channel list needs no transport and is
 * delivered during the call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ProviderTest.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/providers/CmsChannelDataProvider.h"
#include "data/cms/providers/CmsCollectionDataProvider.h"
#include "data/cms/providers/CmsGenreDataProvider.h"
#include "data/cms/providers/CmsQzRecommendsDataProvider.h"
#include "data/cms/providers/CmsSearchDataProvider.h"
#include "data/cms/providers/CmsVelmoraBrandDataProvider.h"
#include "data/cms/providers/CmsVelmoraEpisodeDataProvider.h"

namespace rewinda::testing {
namespace {

using namespace data;
using H = VelmoraServiceUriHelper;

// The title is used both as element text and as part of the link, with no escaping, so it must be
// plain text that suits XML and addresses. Passing false for the link builds an entry that the
// programme lists are expected to leave out.
QByteArray BrandEntry(const char* title, bool withEpisodesLink, const char* extra = "") {
    QByteArray entry = QByteArrayLiteral("<entry><title>") + title + QByteArrayLiteral("</title>") + extra;
    if (withEpisodesLink) {
        entry += QByteArrayLiteral("<link title=\"Rewinda\" href=\"https://cat.example/pmlsd/") + title +
                 QByteArrayLiteral("/rewinda.atom\"/>");
    }
    return entry + QByteArrayLiteral("</entry>");
}

class CatalogueProvidersTest : public ProviderTest {};

TEST_F(CatalogueProvidersTest, SearchEncodesTheTermAndSendsTheServiceKey) {
    CmsSearchDataProvider provider(maker, uriEncoder);
    // The space, ampersand and slash in the term are all escaped. An unescaped slash would split
    // the term into two path segments and miss the scripted address.
    const QUrl url(kOrigin + QStringLiteral("/pmlsd/search/Rewinda/fish%20%26%20chips%2F2.atom"));
    Serve(url, FeedText(BrandEntry("fish", true) + BrandEntry("chips", false)));
    std::optional<ContentList> results;
    provider.GetSearchResults(QStringLiteral("fish & chips/2"), [&](const ContentList& r) { results = r; },
                              {});
    ASSERT_TRUE(Arrives(results));
    // The entry without a link to its episodes is dropped from the results.
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->front()->Name(), QStringLiteral("fish"));
    EXPECT_EQ(SentKey(url), VelmoraCmsSettings::VelmoraServiceKey());
    // Two empty keys would satisfy the comparison above, so this makes sure that a key was really
    // sent.
    EXPECT_FALSE(SentKey(url).isEmpty());
}

// A genre needs both a title and the link by transmission date. The third entry lacks that link
// and the fourth lacks a title, so two of the four remain.
TEST_F(CatalogueProvidersTest, GenresNeedTheTransmissionDateLink) {
    CmsGenreDataProvider provider(maker, uriEncoder);
    Serve(H::GenresUri(), FeedText(R"(
      <entry><title>Drama</title><summary>Plays</summary>
        <dc:relation.CategoryOrder>3</dc:relation.CategoryOrder>
        <dc:relation.RewindaProgrammeCount>12</dc:relation.RewindaProgrammeCount>
        <link title="Rewinda Programmes by Popularity" href="drama/popular.atom"/>
        <link title="Rewinda Programmes by TX Date" href="https://cat.example/pmlsd/drama/latest.atom"/></entry>
      <entry><title>Comedy</title><dc:relation.CategoryOrder>x</dc:relation.CategoryOrder>
        <link title="Rewinda Programmes by TX Date" href="comedy/latest.atom"/></entry>
      <entry><title>Popular only</title>
        <link title="Rewinda Programmes by Popularity" href="https://cat.example/p.atom"/></entry>
      <entry><link title="Rewinda Programmes by TX Date" href="https://cat.example/untitled.atom"/></entry>)"));
    std::optional<GenreList> genres;
    provider.GetAll([&](const GenreList& g) { genres = g; }, {});
    ASSERT_TRUE(Arrives(genres));
    ASSERT_EQ(genres->size(), 2);
    const auto& drama = genres->at(0);
    EXPECT_EQ(drama->NameAndCount(), QStringLiteral("Drama (12)"));
    EXPECT_EQ(drama->CategoryOrder(), std::optional<int>(3));
    EXPECT_EQ(drama->BrandsLink().toString(), QStringLiteral("https://cat.example/pmlsd/drama/latest.atom"));
    // Relative links are taken relative to the feed, so that they can be fetched.
    EXPECT_EQ(drama->BrandsLinkByPopularity().toString(),
              kOrigin + QStringLiteral("/pmlsd/drama/popular.atom"));
    const auto& comedy = genres->at(1);
    // An unreadable order gives no value instead of 0, so it cannot be confused with a genuine
    // order of zero.
    EXPECT_FALSE(comedy->CategoryOrder().has_value());
    // A missing summary stays null, and a missing popularity link gives an empty address. Neither
    // costs the genre its place in the list.
    EXPECT_TRUE(comedy->Summary().isNull());
    EXPECT_TRUE(comedy->BrandsLinkByPopularity().isEmpty());
    EXPECT_EQ(comedy->BrandsLink().toString(), kOrigin + QStringLiteral("/pmlsd/comedy/latest.atom"));
}

TEST_F(CatalogueProvidersTest, PagedProgrammesCarryTheNextPage) {
    CmsGenreDataProvider provider(maker, uriEncoder);
    const QUrl first(QStringLiteral("https://cat.example/pmlsd/drama/latest.atom"));
    const QUrl last(QStringLiteral("https://cat.example/pmlsd/drama/latest.atom?page=2"));
    Serve(first, FeedText("<link rel=\"next\" href=\"https://cat.example/pmlsd/drama/latest.atom?page=2\"/>" +
                          BrandEntry("a", true) + BrandEntry("b", false)));
    Serve(last, FeedText("<link rel=\"previous\" href=\"https://cat.example/x\"/>" + BrandEntry("c", true)));
    std::optional<std::pair<BrandList, QUrl>> page;
    // The same callback serves both requests and overwrites the stored page, which is why it is
    // reset between them.
    const auto keep = [&](const BrandList& brands, const QUrl& next) { page.emplace(brands, next); };
    provider.GetBrands(first, keep, {});
    ASSERT_TRUE(Arrives(page));
    EXPECT_EQ(page->first.size(), 1);
    // The next address comes from the link of the feed itself, not from an entry. It can be passed
    // straight back to GetBrands to fetch the following page.
    EXPECT_EQ(page->second, last);
    // Without the reset, the wait below would be satisfied at once by the first page.
    page.reset();
    provider.GetBrands(last, keep, {});
    ASSERT_TRUE(Arrives(page));
    EXPECT_EQ(page->first.front()->Name(), QStringLiteral("c"));
    // The last page has only a link to the previous one, which must not be taken for a next page.
    EXPECT_TRUE(page->second.isEmpty());
}

// Two of four entries come through. The second survivor has no web-safe name, so it cannot be c2,
// whose address would have given lower: the resource type is matched with its case.
TEST_F(CatalogueProvidersTest, CollectionsKeepTheGoodEntries) {
    CmsCollectionDataProvider provider(maker, uriEncoder);
    Serve(H::CollectionsUri(), FeedText(R"(
      <entry><id>c1</id><title>Summer</title><dc:relation.resourceType>COLLECTION</dc:relation.resourceType>
        <dc:relation.Synopsis>Sun</dc:relation.Synopsis>
        <dc:relation.RewindaProgrammeCount>4</dc:relation.RewindaProgrammeCount>
        <media:content><media:thumbnail url="https://img.example/1920x1080/s.jpg"/></media:content>
        <link href="https://cat.example/PMLSD/Collections/Summer-Box-Sets/rewinda.atom"/></entry>
      <entry><id>c2</id><title>lower</title><dc:relation.resourceType>collection</dc:relation.resourceType>
        <link href="https://cat.example/pmlsd/collections/lower/rewinda.atom"/></entry>
      <entry><id>c3</id><title>Relative</title><dc:relation.resourceType>COLLECTION</dc:relation.resourceType>
        <link href="collections/rel/rewinda.atom"/></entry>
      <entry><id>c4</id><title>Elsewhere</title><dc:relation.resourceType>COLLECTION</dc:relation.resourceType>
        <link href="https://cat.example/other/feed.atom"/></entry>)"));
    std::optional<CollectionList> collections;
    provider.GetAll([&](const CollectionList& c) { collections = c; }, {});
    ASSERT_TRUE(Arrives(collections));
    ASSERT_EQ(collections->size(), 2);
    for (const auto& collection : *collections) {
        // A QObject belongs to the thread that created it unless it is moved. The models must end
        // up on the application's thread, whichever thread reads the feed.
        EXPECT_EQ(collection->thread(), QCoreApplication::instance()->thread()) << "read off the UI thread";
    }
    const auto& summer = collections->at(0);
    EXPECT_EQ(summer->Id(), QStringLiteral("c1"));
    EXPECT_EQ(summer->Summary(), QStringLiteral("Sun"));
    EXPECT_EQ(summer->ProgrammeCount(), 4);
    // The feed address is written in mixed case, so the search for the name ignores case and the
    // name comes out in lower case.
    EXPECT_EQ(summer->WebSafeName(), QStringLiteral("summer-box-sets"));
    EXPECT_EQ(summer->ImageLink279x496().toString(), QStringLiteral("https://img.example/496x279/s.jpg"));
    // An address that yields no web-safe name does not exclude the collection, so users of the
    // name must allow for null.
    EXPECT_TRUE(collections->at(1)->WebSafeName().isNull());
    EXPECT_EQ(Announcements(), 0u);
}

TEST_F(CatalogueProvidersTest, CollectionContentAndFlattenedEntries) {
    CmsCollectionDataProvider provider(maker, uriEncoder);
    auto collection = std::make_shared<CollectionModel>();
    collection->SetBrandsLink(
        QUrl(QStringLiteral("https://cat.example/pmlsd/collections/summer/rewinda.atom")));
    Serve(collection->BrandsLink(), FeedText(R"(
      <entry><title>No link</title><dc:relation.resourceType>BRAND</dc:relation.resourceType></entry>
      <entry><title>An episode</title><dc:relation.resourceType>EPISODE</dc:relation.resourceType></entry>
      <entry><title>Other</title><dc:relation.resourceType>CLIP</dc:relation.resourceType></entry>)"));
    std::optional<ContentList> content;
    provider.GetContent(collection, [&](const ContentList& c) { content = c; }, {});
    ASSERT_TRUE(Arrives(content));
    // A brand entry without a link is dropped, and so is the CLIP type. The episode stays although
    // it has no link, which shows that the link rule is not applied to episodes.
    ASSERT_EQ(content->size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<EpisodeModel>(content->front()));
    EXPECT_EQ(content->front()->thread(), QCoreApplication::instance()->thread());
    // A null collection is reported by an exception from the call itself, not through a callback.
    EXPECT_THROW(provider.GetContent(nullptr, [](const ContentList&) {}, {}), ArgumentNullException);

    Serve(H::CollectionsFlattenedUri(), FeedText(R"(
      <entry><id>e1</id><title>Ep</title><dc:relation.resourceType>EPISODE</dc:relation.resourceType>
        <dc:relation.BrandTitle>Show</dc:relation.BrandTitle>
        <dc:relation.ParentCollectionId>c1</dc:relation.ParentCollectionId></entry>
      <entry><id>c1</id><title>Col</title><dc:relation.resourceType>COLLECTION</dc:relation.resourceType></entry>)"));
    std::optional<CollectionFlattenedList> flattened;
    provider.GetAllFlattened([&](const CollectionFlattenedList& f) { flattened = f; });
    ASSERT_TRUE(Arrives(flattened));
    // The flattened feed mixes collections with their contents. Only the episode is listed, and
    // its parent id, c1, is what ties it to its collection.
    ASSERT_EQ(flattened->size(), 1);
    EXPECT_EQ(flattened->front()->BrandTitle(), QStringLiteral("Show"));
    EXPECT_EQ(flattened->front()->ParentCollectionId(), QStringLiteral("c1"));
}

// The name is the text between /pmlsd/collections/ and /rewinda.atom, and both must be present in
// that order. The fourth address has them the wrong way round and gives no name.
TEST(CollectionWebSafeNameTest, ParsedFromTheFeedAddress) {
    const struct {
        QString href;
        QString expected;
    } cases[] = {{QStringLiteral("https://x/pmlsd/collections/summer-box-sets/rewinda.atom"),
                  QStringLiteral("summer-box-sets")},
                 {QStringLiteral("https://x/collections/summer/rewinda.atom"), QString()},
                 {QStringLiteral("https://x/pmlsd/collections/summer/feed.atom"), QString()},
                 {QStringLiteral("https://x/rewinda.atom/pmlsd/collections/late"), QString()},
                 {QString(), QString()}};
    for (const auto& c : cases) {
        EXPECT_EQ(CmsCollectionDataProvider::ParseOutWebSafeName(c.href), c.expected) << c.href.toStdString();
    }
}

TEST_F(CatalogueProvidersTest, RecommendedProgrammesAndTheClientVersion) {
    CmsQzRecommendsDataProvider provider(maker, uriEncoder);
    const auto version = [](const char* header) {
        return FakeReply::Ok(FeedText(QByteArrayLiteral("<dc:relation.platformClientVersion>") + header +
                                      QByteArrayLiteral("</dc:relation.platformClientVersion>")));
    };
    // The replies are used up in order: the first answers the request for brands, and the other
    // four answer the version requests in the loop. Adding or moving a request shifts all later
    // answers.
    transport->Script(
        H::QzRecommendsUri(),
        {FakeReply::Ok(FeedText(
             BrandEntry("untyped", true) +
             BrandEntry("typed", true, "<dc:relation.resourceType>BRAND</dc:relation.resourceType>") +
             BrandEntry("episode", true, "<dc:relation.resourceType>EPISODE</dc:relation.resourceType>"))),
         FakeReply::Ok(FeedText({})), version("2.5"), version("2,5"), FakeReply::Status(500)});
    std::optional<BrandList> brands;
    provider.GetRecommendedBrands([&](const BrandList& b) { brands = b; });
    ASSERT_TRUE(Arrives(brands));
    // An entry without a resource type counts as a brand, like the one typed BRAND, while the one
    // typed EPISODE is left out.
    EXPECT_EQ(brands->size(), 2);
    // A feed without a version of its own, one with a version, an unreadable one, a failing reply.
    const std::optional<double> expected[] = {0.1, 2.5, std::nullopt, std::nullopt};
    for (const auto& want : expected) {
        // The outer optional records that the callback ran, and the inner one is its answer. A
        // single optional could not tell a reply of no version from no reply yet.
        std::optional<std::optional<double>> got;
        provider.GetRecommendedBrandsPlatformClientVersion([&](std::optional<double> v) { got = v; });
        ASSERT_TRUE(Arrives(got));
        EXPECT_EQ(*got, want);
    }
    // Neither the unreadable version nor the 500 reply may be announced. The caller learns of them
    // only through the empty answer.
    EXPECT_EQ(Announcements(), 0u);
}

TEST_F(CatalogueProvidersTest, EpisodeFeedsOfAProgramme) {
    CmsVelmoraEpisodeDataProvider provider(maker, uriEncoder);
    auto brand = std::make_shared<BrandModel>();
    brand->SetEpisodesLink(QUrl(QStringLiteral("https://cat.example/pmlsd/the-show/rewinda.atom?all=1")));
    Serve(brand->EpisodesLink(),
          FeedText("<dc:relation.presentationBrand>Pv</dc:relation.presentationBrand>"
                   "<link rel=\"up\" href=\"https://cat.example/pmlsd/the-show.atom\"/>"
                   "<entry><title>One</title><id>x/the-show/1</id></entry>"));
    std::optional<EpisodeList> episodes;
    std::shared_ptr<BrandModel> updated;
    provider.GetAllEpisodes(
        brand, [&](const EpisodeList& e) { episodes = e; },
        [&](const std::shared_ptr<BrandModel>& b) { updated = b; });
    ASSERT_TRUE(Arrives(episodes));
    EXPECT_EQ(episodes->size(), 1);
    // The provider fills in the brand it was given and hands back the same object, so the
    // presentation brand read from the feed is visible through the test's own pointer too.
    EXPECT_EQ(updated, brand);
    EXPECT_EQ(brand->PresentationBrand(), QStringLiteral("Pv"));

    std::optional<std::pair<std::shared_ptr<BrandModel>, EpisodeList>> both;
    Serve(H::GetBrandEpisodesUri(QStringLiteral("the-show")), FeedText("<title>The Show</title>"));
    // The programme is found through the episode's id: x/the-show/1 gives the-show, which selects
    // the address served above. Changing the id in the first feed would break this step.
    provider.GetAllEpisodesFromEpisode(episodes->front(),
                                       [&](const auto& b, const auto& e) { both.emplace(b, e); });
    ASSERT_TRUE(Arrives(both));
    EXPECT_EQ(both->first->Name(), QStringLiteral("The Show"));
    // A feed with a title and no entries still gives a brand, together with an empty list.
    EXPECT_TRUE(both->second.isEmpty());

    std::optional<BrandList> alsoWatched;
    transport->Script(H::GetBrandPeopleAlsoWatchedUri(QStringLiteral("the-show")), {FakeReply::Status(404)});
    provider.GetPeopleAlsoWatchedFromEpisode(QStringLiteral("the-show"),
                                             [&](const BrandList& b) { alsoWatched = b; });
    ASSERT_TRUE(Arrives(alsoWatched));
    // A 404 reply still reaches the callback, as an empty list, so a caller waiting for it is not
    // left hanging.
    EXPECT_TRUE(alsoWatched->isEmpty());
}

TEST_F(CatalogueProvidersTest, ProgrammeFromItsOwnFeedAndTheUnofferedLookup) {
    CmsVelmoraBrandDataProvider provider(maker, uriEncoder);
    const QUrl link(QStringLiteral("https://cat.example/pmlsd/the-show.atom"));
    // The title and series count stand directly in the feed, outside any entry, and the brand is
    // built from those.
    Serve(link, FeedText("<title>The Show</title><dc:relation.SeriesCount>2</dc:relation.SeriesCount>"));
    std::shared_ptr<BrandModel> brand;
    provider.GetBrandFromBrandLink(link, [&](const std::shared_ptr<BrandModel>& b) { brand = b; });
    ASSERT_TRUE(PumpUntil([&] { return brand != nullptr; }));
    EXPECT_EQ(brand->SeriesCount(), 2);
    // This lookup throws during the call, so the empty callback is never needed.
    EXPECT_THROW(provider.GetBrand(QStringLiteral("the-show"), {}), NotImplementedException);
}

TEST(ChannelProviderTest, ListsTheChannelsInValueOrder) {
    std::optional<ChannelList> channels;
    // The provider is a temporary that is gone after this statement. The test works because the
    // callback runs before GetAllChannels returns, with no pumping.
    CmsChannelDataProvider().GetAllChannels([&](const ChannelList& c) { channels = c; });
    ASSERT_TRUE(channels);
    QStringList codes;
    for (const auto& channel : *channels) {
        codes.append(channel->Code());
    }
    // The comparison covers the order as well as the codes, so reordering the channels fails here
    // even if none is lost.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("Qz"), QStringLiteral("Ze"), QStringLiteral("Pv")}));
}

}  // namespace
}  // namespace rewinda::testing
