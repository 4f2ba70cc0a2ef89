#include <gtest/gtest.h>

#include "../CatalogueTest.h"
#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/models/BrandByLetterModel.h"

namespace rewinda::testing {
namespace {

using data::BrandModel;
using data::ContentList;
using data::VelmoraAtomFeedHelper;

const QByteArray kBrandEntry = R"(
  <title>The Harbour</title>
  <summary>Life on the quay.</summary>
  <dc:relation.ShortSynopsis>Quay life.</dc:relation.ShortSynopsis>
  <dc:relation.sortLetter>H</dc:relation.sortLetter>
  <content><div><media:thumbnail url="https://img.example/images/1920x1080/tile-02.jpg"/></div></content>
  <media:thumbnail url="https://img.example/second.jpg"/>
  <link rel="alternate" href="https://web.example/the-harbour"/>
  <link rel="self" href="https://cat.example/pmlsd/the-harbour.atom"/>
  <link rel="self" href="https://cat.example/pmlsd/ignored.atom"/>
  <link rel="related" title="Rewinda" href="https://cat.example/pmlsd/the-harbour/rewinda.atom"/>
  <link rel="related" progID="1/2345/0011"/>
  <link rel="related" progID=""/>
  <dc:relation.Expired>nope</dc:relation.Expired>
  <dc:relation.BrandWebSafeTitle>the-harbour</dc:relation.BrandWebSafeTitle>
  <dc:relation.ProgrammeType>SSU</dc:relation.ProgrammeType>
  <dc:relation.RewindaSeriesCount>3</dc:relation.RewindaSeriesCount>
  <dc:relation.EpisodeCount>x</dc:relation.EpisodeCount>
  <dc:relation.RewindaProgrammeCount>30</dc:relation.RewindaProgrammeCount>
  <dc:relation.SeriesEpisodeCounts>1:10,2:10,3:10</dc:relation.SeriesEpisodeCounts>
  <dc:relation.presentationBrand>Ze</dc:relation.presentationBrand>
  <dc:date.TXDate>2016-01-10T20:00:00Z</dc:date.TXDate>)";

class BrandEntryTest : public CatalogueTest {};

TEST_F(BrandEntryTest, ReadsAListedProgramme) {
    const auto brand = VelmoraAtomFeedHelper::ExtractBrandEntry(Entry(kBrandEntry));
    ASSERT_TRUE(brand);
    EXPECT_EQ(brand->Name(), QStringLiteral("The Harbour"));
    EXPECT_EQ(brand->Summary(), QStringLiteral("Life on the quay."));
    EXPECT_EQ(brand->ShortSummary(), QStringLiteral("Quay life."));
    EXPECT_EQ(brand->SortLetter(), QStringLiteral("H"));
    // The first thumbnail anywhere below the entry, in document order.
    EXPECT_EQ(brand->ImageLink().toString(),
              QStringLiteral("https://img.example/images/1920x1080/tile-02.jpg"));
    EXPECT_EQ(brand->ImageLink352x625().toString(),
              QStringLiteral("https://img.example/images/625x352/tile-02.jpg"));
    EXPECT_EQ(brand->BrandLink().toString(), QStringLiteral("https://cat.example/pmlsd/the-harbour.atom"));
    EXPECT_EQ(brand->EpisodesLink().toString(),
              QStringLiteral("https://cat.example/pmlsd/the-harbour/rewinda.atom"));
    EXPECT_EQ(brand->NewEpisodesSinceFavourited(),
              (QStringList{QStringLiteral("1/2345/0011"), QStringLiteral("")}));
    EXPECT_FALSE(brand->Expired());
    EXPECT_EQ(brand->BrandWebSafeTitle(), QStringLiteral("the-harbour"));
    EXPECT_EQ(brand->ProgrammeType(), data::ProgrammeTypeEnum::Ssu);
    EXPECT_EQ(brand->SeriesCount(), 3);
    // The primary element is present but unreadable: no fallback to the alternative name.
    EXPECT_EQ(brand->EpisodeCount(), 0);
    EXPECT_EQ(brand->SeriesEpisodeCounts(), QStringLiteral("1:10,2:10,3:10"));
    EXPECT_EQ(brand->PresentationBrand(), QStringLiteral("Ze"));
    EXPECT_EQ(brand->LatestTransmissionDate(),
              data::DateTime(2016, 1, 10, 20, 0, 0, 0, data::DateTimeKind::Utc));
}

TEST_F(BrandEntryTest, WithoutTheEpisodesLinkItIsReadButNotListed) {
    const data::XmlElement entry =
        Entry("<title>Gone</title><link rel=\"self\" href=\"https://cat.example/gone.atom\"/>");
    const auto brand = VelmoraAtomFeedHelper::ExtractBrandEntry(entry);
    ASSERT_TRUE(brand);
    EXPECT_TRUE(brand->NewEpisodesSinceFavourited().isEmpty());
    EXPECT_TRUE(brand->Summary().isNull());
    ContentList list;
    VelmoraAtomFeedHelper::ExtractBrands(list, entry);
    VelmoraAtomFeedHelper::ExtractBrandsByLetter(list, entry);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(VelmoraAtomFeedHelper::ExtractBrandEntry(Entry("<title></title>")));
}

TEST_F(BrandEntryTest, ListingsByKind) {
    ContentList list;
    const data::XmlElement entry = Entry(kBrandEntry);
    VelmoraAtomFeedHelper::ExtractBrands(list, entry);
    VelmoraAtomFeedHelper::ExtractBrandsByLetter(list, entry);
    VelmoraAtomFeedHelper::ExtractFreeform(list, entry);
    ASSERT_EQ(list.size(), 3);
    const auto brand = std::dynamic_pointer_cast<BrandModel>(list[0]);
    EXPECT_EQ(brand->EntryType(), data::EntryType::Brand);
    const auto byLetter = std::dynamic_pointer_cast<data::BrandByLetterModel>(list[1]);
    ASSERT_TRUE(byLetter);
    EXPECT_EQ(byLetter->SeriesCount(), 3);
    EXPECT_TRUE(byLetter->SortLetter().isNull());
    EXPECT_TRUE(byLetter->PresentationBrand().isNull());
    EXPECT_EQ(byLetter->LatestTransmissionDate(), data::DateTime::MinValue());
    const auto freeform = std::dynamic_pointer_cast<BrandModel>(list[2]);
    EXPECT_EQ(freeform->EntryType(), data::EntryType::Freeform);
    EXPECT_TRUE(freeform->EpisodesLink().isEmpty());
    EXPECT_EQ(freeform->BrandLink(), brand->BrandLink());
    EXPECT_EQ(freeform->ImageLink(), brand->ImageLink());
}

TEST_F(BrandEntryTest, FeedHeaders) {
    const data::XmlDocument brandFeed = Feed(R"(
      <title>The Harbour</title><subtitle>Life on the quay.</subtitle><logo>https://img.example/logo.png</logo>
      <link rel="self" href="https://cat.example/pmlsd/the-harbour.atom"/>
      <link rel="up" href="https://cat.example/pmlsd/atoz.atom"/>
      <link title="Rewinda" href="https://cat.example/pmlsd/the-harbour/rewinda.atom"/>
      <dc:relation.SeriesCount>2</dc:relation.SeriesCount>
      <dc:relation.RewindaProgrammeCount>9</dc:relation.RewindaProgrammeCount>
      <dc:relation.presentationBrand>Qz</dc:relation.presentationBrand>
      <dc:relation.ProgrammeType>LR</dc:relation.ProgrammeType>
      <entry><title>Ep</title></entry>)");
    std::shared_ptr<BrandModel> fromBrandFeed;
    VelmoraAtomFeedHelper::ExtractBrandFromBrandFeed(brandFeed, encoder,
                                                     [&](const auto& b) { fromBrandFeed = b; });
    ASSERT_TRUE(fromBrandFeed);
    EXPECT_EQ(fromBrandFeed->Name(), QStringLiteral("The Harbour"));
    EXPECT_EQ(fromBrandFeed->Summary(), QStringLiteral("Life on the quay."));
    EXPECT_EQ(fromBrandFeed->ImageLink().toString(), QStringLiteral("https://img.example/logo.png"));
    EXPECT_EQ(fromBrandFeed->BrandLink().toString(),
              QStringLiteral("https://cat.example/pmlsd/the-harbour.atom"));
    EXPECT_EQ(fromBrandFeed->EpisodesLink().toString(),
              QStringLiteral("https://cat.example/pmlsd/the-harbour/rewinda.atom"));
    EXPECT_EQ(fromBrandFeed->SeriesCount(), 2);
    EXPECT_EQ(fromBrandFeed->EpisodeCount(), 0);

    std::shared_ptr<BrandModel> header;
    data::EpisodeList episodes;
    VelmoraAtomFeedHelper::ExtractBrandAndEpisodes(brandFeed, encoder, [&](const auto& b, const auto& e) {
        header = b;
        episodes = e;
    });
    ASSERT_TRUE(header);
    EXPECT_EQ(header->BrandLink().toString(), QStringLiteral("https://cat.example/pmlsd/atoz.atom"));
    EXPECT_EQ(header->EpisodesLink().toString(),
              QStringLiteral("https://cat.example/pmlsd/the-harbour.atom"));
    EXPECT_EQ(header->PresentationBrand(), QStringLiteral("Qz"));
    EXPECT_EQ(header->ProgrammeType(), data::ProgrammeTypeEnum::Lr);
    EXPECT_EQ(episodes.size(), 1);

    // A document without a root still calls back, with an empty record.
    VelmoraAtomFeedHelper::ExtractBrandFromBrandFeed(data::XmlDocument(), encoder,
                                                     [&](const auto& b) { fromBrandFeed = b; });
    ASSERT_TRUE(fromBrandFeed);
    EXPECT_TRUE(fromBrandFeed->Name().isNull());
}

TEST_F(BrandEntryTest, AtoZLetterEntries) {
    const struct {
        const char* body;
        const char* name;  // null: no letter
        bool hasLink;
    } cases[] = {
        {"<id>tag:x/atoz/b</id><summary> 12 </summary><link title=\"Rewinda\" href=\"https://x/\"/>", "B",
         true},
        {"<id>tag:x/atoz/0-9</id><summary/>", "0-9", false},
        {"<id>tag:x/atoz/</id><summary/>", nullptr, false},
        {"<id>   </id><summary/>", nullptr, false},
        {"<id>tag:x/atoz/c</id>", nullptr, false},
        {"<summary>s</summary>", nullptr, false},
    };
    for (const auto& c : cases) {
        const auto letter = VelmoraAtomFeedHelper::ExtractAtoZLetterEntry(Entry(c.body), encoder);
        if (!c.name) {
            EXPECT_FALSE(letter) << c.body;
            continue;
        }
        ASSERT_TRUE(letter) << c.body;
        EXPECT_EQ(letter->Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(letter->HasLink(), c.hasLink);
        EXPECT_FALSE(letter->HasBrands());
    }
}

TEST_F(BrandEntryTest, FeedsKeepDocumentOrderAndSkipEntriesThatGiveNothing) {
    const data::XmlDocument feed = Feed(R"(
      <entry><title>One</title></entry>
      <entry><title>  </title></entry>
      <dc:entry><title>Not an Atom entry</title></dc:entry>
      <entry><title>Two</title></entry>)");
    data::EpisodeList episodes;
    VelmoraAtomFeedHelper::ExtractEpisodes(
        feed, encoder, [&](const auto& e) { episodes = e; }, false);
    ASSERT_EQ(episodes.size(), 2);
    EXPECT_EQ(episodes[0]->Name(), QStringLiteral("One"));
    EXPECT_EQ(episodes[1]->Name(), QStringLiteral("Two"));
    // The DOM drops text made only of blanks, so the blank title is an empty one for brands as well.
    EXPECT_EQ(VelmoraAtomFeedHelper::ExtractBrandsFromFeedNode(feed.documentElement()).size(), 2);
    EXPECT_TRUE(
        VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(data::XmlElement(), encoder, false).isEmpty());
}

TEST_F(BrandEntryTest, RecommendedEpisodeEntries) {
    const data::XmlDocument feed = Feed(R"(
      <entry><title> Next one </title><id>a/show/ep</id>
        <dc:relation.ShortSynopsis>unused</dc:relation.ShortSynopsis>
        <dc:relation.TXChannel>Qz</dc:relation.TXChannel>
        <dc:relation.firstTXChannel>Pv</dc:relation.firstTXChannel>
        <media:group><media:thumbnail url="https://img.example/ignored.jpg"/></media:group>
        <dc:relation.RecommendedEpisode><media:group>
          <media:thumbnail url="https://img.example/1920x1080/r.jpg"/><media:player url="https://ais.example/r"/>
        </media:group></dc:relation.RecommendedEpisode>
      </entry>)");
    const auto list =
        VelmoraAtomFeedHelper::ExtractEpisodeRecommendationsFromFeedNode(feed.documentElement(), encoder);
    ASSERT_EQ(list.size(), 1);
    const auto& episode = list[0];
    EXPECT_EQ(episode->Name(), QStringLiteral("Next one"));
    EXPECT_EQ(episode->ResumeSec(), std::optional<int>(0));
    EXPECT_TRUE(episode->ShortSummary().isNull());
    EXPECT_EQ(episode->TransmissionChannelCode(), QStringLiteral("Pv"));
    EXPECT_EQ(episode->ThumbnailImageUrl232x412().toString(),
              QStringLiteral("https://img.example/412x232/r.jpg"));
    EXPECT_EQ(episode->AssetInfoServiceUrl().toString(), QStringLiteral("https://ais.example/r"));
    EXPECT_EQ(episode->WebSafeBrandNameString(), QStringLiteral("show"));
}

}  // namespace
}  // namespace rewinda::testing
