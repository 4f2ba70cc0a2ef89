/*
 * Checks how the JSON of a brand page becomes brand and episode objects, with one large inline
 * page for the successful mappings and short snippets for defaults and failures. Each test parses
 * its text with the fixture's Json and hands the result to static functions of BrandHubJsonHelper,
 * so the tests share no results. The fixture binds a server clock stopped at 2024-05-01 12:00 UTC,
 * which the episode mapping needs. Together the cases separate three outcomes: an absent value
 * that keeps its default, an unknown text that is tolerated, and a wrong type that throws.
 */
#include "GatewayJsonFixture.h"

#include "data/foundation/Exception.h"
#include "data/gateway/BrandHubJsonHelper.h"

namespace rewinda::data {
namespace {

using testing::GatewayJsonTest;

class BrandHubJsonHelperTest : public GatewayJsonTest {};

// The tests below rely on the irregular entries in this page: a count given as text, TITLE and
// SeriesNumber in differing case, an unknown extra object, episode 1/2 without a stream href, and
// two slice items that yield no brand. Changing one of them changes the sizes or values expected
// further down.
constexpr const char* kBrandPage = R"({
  "viewData": {"theme": "teal"},
  "brand": {
    "title": "Harbour Lights", "summary": "Long", "shortSummary": "Short", "websafeTitle": "harbour-lights",
    "programmeType": "MSU", "presentationBrand": "Qz", "ondemandSeriesCount": 2, "ondemandEpisodesCount": "5",
    "allEpisodesCount": 9, "latestProgId": "1/2", "selectedEpisode": "1/1", "categories": ["Drama", "Crime"],
    "updated": "2024-04-30T08:00:00Z", "favouriteSet": true, "extra": {"ignored": [1, 2]},
    "image": {"href": "https://img.example/brands/harbour/1920x1080.jpg", "title": "Key art", "templated": false},
    "series": [{"seriesNumber": 1, "TITLE": "Series 1"}, {"SeriesNumber": "2", "title": "Series 2"}],
    "selectedEpisodes": {"next": "1/3", "now": "1/2"},
    "episodes": [
      {"programmeId": "1/1", "title": "Arrival", "seriesNumber": 1, "episodeNumber": 1,
       "assetInfo": {"premiere": true, "streaming": {"href": "https://ais.example/1-1", "duration": 2700,
         "durationLabel": "45 min", "guidance": "Violence", "ageRating": 16, "requestType": "archive",
         "startDate": "2024-04-01T00:00:00Z", "endDate": "2024-05-31T12:00:00Z"}},
       "image": {"href": "https://img.example/eps/1-1.jpg"},
       "resume": {"completed": false, "createdDate": 0, "lastModified": 1000, "seconds": 125, "lastPlatform": "web"}},
      {"programmeId": "1/2", "title": "No stream", "seriesNumber": 1, "episodeNumber": 2,
       "assetInfo": {"streaming": {"endDate": "2024-05-31T12:00:00Z"}}},
      {"programmeId": "1/3", "title": "Departure", "seriesNumber": 1, "episodeNumber": 3,
       "assetInfo": {"streaming": {"href": "https://ais.example/1-3", "endDate": "2024-05-31T12:00:00Z"}}}
    ]
  },
  "sliceGroups": [{"slices": [
    {"type": "RECOMMENDATIONS", "sliceItems": [
      {"type": "brand", "brand": {"title": "Tidewater", "websafeTitle": "tidewater", "programmeType": "ssu"}},
      {"type": "episode", "episode": {"title": "Not a brand"}},
      {"type": "brand"},
      {"type": "brand", "brand": {"title": "Low Road", "websafeTitle": "low-road"}}]}]}]
})";

TEST_F(BrandHubJsonHelperTest, MapsTheBrandObject) {
    const QJsonObject page = Json(kBrandPage);
    const auto brand = BrandHubJsonHelper::ExtractBrandFromBrandJson(page.value(u"brand"));
    ASSERT_TRUE(brand);
    EXPECT_EQ(brand->Name(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(brand->Title(), brand->Name());
    EXPECT_EQ(brand->BrandWebSafeTitle(), QStringLiteral("harbour-lights"));
    EXPECT_EQ(brand->ProgrammeType(), ProgrammeTypeEnum::Msu);
    EXPECT_EQ(brand->SeriesCount(), 2);
    // The page gives ondemandEpisodesCount as the text "5", so numeric text is converted, and both
    // EpisodeCount and OnDemandEpisodesCount report it. The separate total of 9 does not affect
    // either.
    EXPECT_EQ(brand->EpisodeCount(), 5);
    EXPECT_EQ(brand->OnDemandEpisodesCount(), 5);
    EXPECT_EQ(brand->AllEpisodesCount(), 9);
    EXPECT_EQ(brand->Categories(), (QStringList{QStringLiteral("Drama"), QStringLiteral("Crime")}));
    EXPECT_EQ(brand->Updated(), DateTime(2024, 4, 30, 8, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(brand->FavouriteSet());
    ASSERT_TRUE(brand->Image());
    EXPECT_EQ(brand->Image()->Title(), QStringLiteral("Key art"));
    EXPECT_EQ(brand->ImageLink().toString(),
              QStringLiteral("https://img.example/brands/harbour/1920x1080.jpg"));
    // The accessor name puts height before width while the address puts width first, so 232x412
    // stands for the file 412x232.jpg.
    EXPECT_EQ(brand->ImageLink232x412().toString(),
              QStringLiteral("https://img.example/brands/harbour/412x232.jpg"));
    EXPECT_EQ(brand->ImageLink279x496().toString(),
              QStringLiteral("https://img.example/brands/harbour/496x279.jpg"));
    EXPECT_EQ(brand->ImageLink352x625().toString(),
              QStringLiteral("https://img.example/brands/harbour/625x352.jpg"));
    ASSERT_EQ(brand->Series().size(), 2);
    // This title comes from the key TITLE and the number below from SeriesNumber, so keys match
    // whatever their case. That number is also the text "2" in the page.
    EXPECT_EQ(brand->Series()[0]->Title(), QStringLiteral("Series 1"));
    EXPECT_EQ(brand->Series()[1]->SeriesNumber(), 2);
    ASSERT_TRUE(brand->SelectedEpisodes());
    EXPECT_EQ(brand->SelectedEpisodes()->Next(), QStringLiteral("1/3"));
    EXPECT_TRUE(brand->SelectedEpisodes()->Archive().isNull());

    // No brand value at all gives a null pointer and not an exception, so callers have to test the
    // result before using it.
    EXPECT_EQ(BrandHubJsonHelper::ExtractBrandFromBrandJson(std::nullopt), nullptr);
    EXPECT_EQ(BrandHubJsonHelper::ExtractThemeFromParentJson(QJsonValue(page)), QStringLiteral("teal"));
}

TEST_F(BrandHubJsonHelperTest, AbsentValuesKeepDefaultsAndUnknownTextsDoNotFail) {
    const auto brand = BrandHubJsonHelper::ExtractBrandFromBrandJson(QJsonValue(
        Json(R"({"programmeType": "ssu", "updated": "someday", "image": {"href": "/relative/1x1.jpg"}})")));
    ASSERT_TRUE(brand);
    // A programme type text without a match becomes Undefined, and an unparsable updated text
    // leaves the default DateTime. An episode's endDate is stricter: "not a date" throws there.
    EXPECT_EQ(brand->ProgrammeType(), ProgrammeTypeEnum::Undefined);
    EXPECT_EQ(brand->Updated(), DateTime());
    EXPECT_TRUE(brand->Name().isNull());
    EXPECT_TRUE(brand->Series().isEmpty());
    EXPECT_FALSE(brand->SelectedEpisodes());
    // The relative address is kept as the main image link, but no sized link is derived from it,
    // although it contains a size group.
    EXPECT_EQ(brand->ImageLink().toString(), QStringLiteral("/relative/1x1.jpg"));
    EXPECT_TRUE(brand->ImageLink232x412().isEmpty());
}

TEST_F(BrandHubJsonHelperTest, DerivesSizedImageAddresses) {
    struct Case {
        const char16_t* href;
        // Null means that an empty URL is expected.
        const char16_t* expected;
    };
    // Every width-by-height group is replaced, in folder names too: 1x2/b_3x4.jpg becomes
    // 412x232/b_412x232.jpg. An absolute address without such a group comes back unchanged, while
    // a relative or empty one gives an empty URL.
    const Case cases[] = {
        {u"https://img.example/a/1920x1080.jpg", u"https://img.example/a/412x232.jpg"},
        {u"https://img.example/1x2/b_3x4.jpg", u"https://img.example/412x232/b_412x232.jpg"},
        {u"https://img.example/plain.jpg", u"https://img.example/plain.jpg"},
        {u"relative/1920x1080.jpg", nullptr},
        {u"", nullptr},
    };
    for (const Case& c : cases) {
        const QUrl url = BrandHubJsonHelper::GetThumbUri(QString::fromUtf16(c.href), 232, 412);
        if (c.expected) {
            EXPECT_EQ(url.toString(), QString::fromUtf16(c.expected))
                << QString::fromUtf16(c.href).toStdString();
        } else {
            EXPECT_TRUE(url.isEmpty()) << QString::fromUtf16(c.href).toStdString();
        }
    }
}

TEST_F(BrandHubJsonHelperTest, KeepsOnlyPlayableEpisodesInOrderWithTheBrandData) {
    const auto episodes = BrandHubJsonHelper::ExtractEpisodes(Json(kBrandPage));
    // Of the three episodes, 1/2 is left out because its streaming object has an end date but no
    // href. The other two keep their order.
    ASSERT_EQ(episodes.size(), 2);
    const auto& first = episodes[0];
    EXPECT_EQ(first->ProgrammeId(), QStringLiteral("1/1"));
    EXPECT_EQ(first->IdTag(), QStringLiteral("1/1"));
    EXPECT_EQ(episodes[1]->ProgrammeId(), QStringLiteral("1/3"));
    // The detail text is built from the series and episode numbers; the episode's own title,
    // Arrival, does not appear in it.
    EXPECT_EQ(first->TitleDetail(), QStringLiteral("Series 1 Episode 1"));
    EXPECT_EQ(first->BrandTitle(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(first->BrandTitleDetail(), QStringLiteral("Harbour Lights - Series 1 Episode 1"));
    EXPECT_EQ(first->WebSafeBrandNameString(), QStringLiteral("harbour-lights"));
    EXPECT_EQ(first->ProgrammeType(), ProgrammeTypeEnum::Msu);
    // The id is composed from the brand's web-safe title and the two numbers; the page holds no
    // such address.
    EXPECT_EQ(first->MediaAssetId(),
              QStringLiteral("https://www.rewinda.tv/en-GB/TVEpisode/harbour-lights-series-1-episode-1"));
    EXPECT_EQ(first->AssetInfoServiceUrl().toString(), QStringLiteral("https://ais.example/1-1"));
    // The time left is counted from the server clock and not from the start date: 2024-05-01 12:00
    // to 2024-05-31 12:00 is exactly 30 days.
    EXPECT_EQ(first->AvailableFor(), TimeSpan::FromDays(30));
    EXPECT_EQ(first->DurationTimespan(), TimeSpan::FromSeconds(2700));
    EXPECT_EQ(first->EpisodeDuration(), QStringLiteral("45 min"));
    EXPECT_EQ(first->Guidance(), QStringLiteral("Violence"));
    EXPECT_EQ(first->AgeRating(), 16);
    EXPECT_EQ(first->RequestType(), RequestType::ARCHIVE);
    EXPECT_TRUE(first->IsPremiere());
    // The file name 1-1.jpg holds no size group, so the sized link equals the original address.
    EXPECT_EQ(first->ThumbnailImageUrl352x625().toString(),
              QStringLiteral("https://img.example/eps/1-1.jpg"));
    ASSERT_TRUE(first->Resume());
    // Resume dates are milliseconds since 1970-01-01 UTC. Zero is therefore a real date, the epoch
    // itself, and 1000 is one second later.
    EXPECT_EQ(first->Resume()->CreatedDate(), DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(first->Resume()->LastModified(), DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc));
    EXPECT_EQ(first->Resume()->Seconds(), QStringLiteral("125"));
    EXPECT_EQ(first->Resume()->LastPlaftorm(), QStringLiteral("web"));

    // Only an end date: the remaining time is not computed.
    EXPECT_EQ(episodes[1]->AvailableFor(), TimeSpan::Zero());
    EXPECT_FALSE(episodes[1]->Resume());
}

TEST_F(BrandHubJsonHelperTest, CollectsRecommendedBrandsInDocumentOrder) {
    const auto brands = BrandHubJsonHelper::ExtractRecommendedBrands(Json(kBrandPage));
    // Four slice items give two brands: the episode item and the brand item without a brand object
    // are passed over without an error.
    ASSERT_EQ(brands.size(), 2);
    EXPECT_EQ(brands[0]->BrandWebSafeTitle(), QStringLiteral("tidewater"));
    EXPECT_EQ(brands[0]->ProgrammeType(), ProgrammeTypeEnum::Undefined);
    EXPECT_EQ(brands[1]->BrandWebSafeTitle(), QStringLiteral("low-road"));
    // A page without sliceGroups is an ordinary empty result here, whereas ExtractEpisodes throws
    // when its array is missing.
    EXPECT_TRUE(BrandHubJsonHelper::ExtractRecommendedBrands(Json(R"({"brand": {}})")).isEmpty());
}

TEST_F(BrandHubJsonHelperTest, FailsOnMissingArraysAndWrongTypes) {
    // The first three replies lack an episodes array; the others hold one malformed entry each.
    // None of those entries has a valid href, yet they throw instead of being dropped as
    // unplayable, so the playable filter does not hide conversion errors. An unknown requestType
    // throws too, unlike an unknown programmeType.
    const char* replies[] = {
        R"({})",
        R"({"brand": {"title": "No episodes"}})",
        R"({"brand": {"episodes": {}}})",
        R"({"brand": {"episodes": [{"seriesNumber": "one"}]}})",
        R"({"brand": {"episodes": [{"assetInfo": {"streaming": {"href": ["x"]}}}]}})",
        R"({"brand": {"episodes": [{"assetInfo": {"streaming": {"endDate": "not a date"}}}]}})",
        R"({"brand": {"episodes": [{"assetInfo": {"streaming": {"requestType": "LIVE"}}}]}})",
        R"({"brand": {"episodes": [{"resume": {"createdDate": -5}}]}})",
        R"({"brand": {"episodes": [7]}})",
    };
    for (const char* reply : replies) {
        EXPECT_THROW(BrandHubJsonHelper::ExtractEpisodes(Json(reply)), JsonException) << reply;
    }
    // One wrongly typed field fails the whole brand, so no partly filled object is returned.
    // Counts accept text that reads as a number, such as "5", but not "two".
    const char* brands[] = {
        R"({"brand": "harbour"})",
        R"({"brand": {"ondemandSeriesCount": "two"}})",
        R"({"brand": {"series": {"seriesNumber": 1}}})",
        R"({"brand": {"categories": "Drama"}})",
        R"({"brand": {"image": "https://img.example/x.jpg"}})",
    };
    for (const char* reply : brands) {
        EXPECT_THROW(BrandHubJsonHelper::ExtractBrandFromBrandJson(Json(reply).value(u"brand")),
                     JsonException)
            << reply;
    }
}

TEST_F(BrandHubJsonHelperTest, EpisodeMappingNeedsTheServerClock) {
    // Removes the clock that SetUp registered. The page maps without error in the other tests, so
    // the exception here comes from the missing binding.
    IoC::Clear();
    EXPECT_THROW(BrandHubJsonHelper::ExtractEpisodes(Json(kBrandPage)), Exception);
}

}  // namespace
}  // namespace rewinda::data
