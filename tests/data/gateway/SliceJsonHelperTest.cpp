/*
 * Checks how slice pages and watch-next replies are turned into models, using literal JSON and no
 * requests. The reader takes the first slice group only and passes brand data down into the
 * episode beside it. Optional parts that are absent become null or empty, while parts that are
 * present but malformed throw JsonException. The two helpers differ on a missing top-level list:
 * slices give an empty optional, recommendations throw.
 */
#include "GatewayJsonFixture.h"

#include "data/foundation/Exception.h"
#include "data/gateway/RecommendationsJsonHelper.h"
#include "data/gateway/SliceJsonHelper.h"

namespace rewinda::data {
namespace {

using testing::GatewayJsonTest;

class SliceJsonHelperTest : public GatewayJsonTest {};

// Each tile leaves out something different: A has both brand and episode, B an episode without a
// brand, C an image only, and D nothing but a title. The second group and the `unknown` key are
// there to be ignored.
constexpr const char* kHome = R"({"page": {"sliceGroups": [
  {"slices": [
    {"title": "Hero", "type": "COLLECTION", "collectionProperties": {"template": "BOXSET", "segmentId": 12},
     "sliceItems": [
       {"title": "Tile A", "type": "episode", "label": "New", "newSeriesAvailable": true,
        "brand": {"title": "Harbour Lights", "websafeTitle": "harbour-lights", "programmeType": "SST"},
        "episode": {"programmeId": "1/1", "seriesNumber": 2, "episodeNumber": 3}},
       {"title": "Tile B", "type": "episode", "episode": {"programmeId": "9/9", "seriesNumber": 1, "episodeNumber": 1}},
       {"title": "Tile C", "type": "brand", "image": {"href": "https://img.example/c.jpg"}},
       {"title": "Tile D"}]},
    {"title": "Continue", "type": "CONTINUE_WATCHING", "collectionProperties": {"template": "RAIL"}, "sliceItems": []},
    {"title": "Plain", "type": "MYLIST", "sliceItems": [], "unknown": 1}]},
  {"slices": [{"title": "Second group", "sliceItems": []}]}
]}})";

TEST_F(SliceJsonHelperTest, ReadsTheFirstSliceGroupInOrder) {
    const auto slices = SliceJsonHelper::ExtractSlices(Json(kHome));
    ASSERT_TRUE(slices.has_value());
    // Three, not four: the slice of the second group is left out.
    ASSERT_EQ(slices->size(), 3);
    EXPECT_EQ((*slices)[0]->Title(), QStringLiteral("Hero"));
    EXPECT_EQ((*slices)[2]->Type(), QStringLiteral("MYLIST"));

    const auto hero = (*slices)[0];
    ASSERT_TRUE(hero->CollectionProperties());
    EXPECT_EQ(hero->CollectionProperties()->Template(), QStringLiteral("BOXSET"));
    EXPECT_EQ(hero->CollectionProperties()->SegmentId(), 12);
    ASSERT_TRUE((*slices)[1]->CollectionProperties());
    // Two levels of absence are kept apart: this slice has properties without a segment id, and
    // the next one has no properties at all.
    EXPECT_FALSE((*slices)[1]->CollectionProperties()->SegmentId().has_value());
    EXPECT_FALSE((*slices)[2]->CollectionProperties());

    const auto items = hero->SliceItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->Label(), QStringLiteral("New"));
    EXPECT_TRUE(items[0]->NewSeriesAvailable());
    // The episode's own JSON has only an id and two numbers; the brand values checked below come
    // from the `brand` object next to it.
    const auto withBrand = items[0]->Episode();
    ASSERT_TRUE(withBrand);
    EXPECT_EQ(withBrand->BrandTitle(), QStringLiteral("Harbour Lights"));
    // Brand title, then series and episode number: "Harbour Lights", 2 and 3.
    EXPECT_EQ(withBrand->BrandTitleDetail(), QStringLiteral("Harbour Lights - Series 2 Episode 3"));
    EXPECT_EQ(withBrand->WebSafeBrandNameString(), QStringLiteral("harbour-lights"));
    EXPECT_EQ(withBrand->ProgrammeType(), ProgrammeTypeEnum::Sst);
    // Built from the web-safe title and the same numbers: `harbour-lights`, series 2, episode 3.
    EXPECT_EQ(withBrand->MediaAssetId(),
              QStringLiteral("https://www.rewinda.tv/en-GB/TVEpisode/harbour-lights-series-2-episode-3"));

    const auto withoutBrand = items[1]->Episode();
    ASSERT_TRUE(withoutBrand);
    EXPECT_TRUE(withoutBrand->BrandTitle().isNull());
    // Tile B does have series and episode numbers, but without a brand there is no web-safe title
    // to build the id from, so it stays null.
    EXPECT_TRUE(withoutBrand->MediaAssetId().isNull());
    EXPECT_FALSE(items[2]->Episode());
    ASSERT_TRUE(items[2]->Image());
    EXPECT_EQ(items[2]->Image()->Href(), QStringLiteral("https://img.example/c.jpg"));
    // A tile with just a title is valid; what it lacks reads as null.
    EXPECT_FALSE(items[3]->Brand());
    EXPECT_TRUE(items[3]->Type().isNull());
}

TEST_F(SliceJsonHelperTest, NoSliceGroupGivesNothingWhileBrokenGroupsFail) {
    // Both replies are acceptable pages without slices: one has no groups at all, the other an
    // empty array. The second also shows that `sliceGroups` is found without a `page` around it.
    EXPECT_FALSE(SliceJsonHelper::ExtractSlices(Json(R"({"page": {}})")).has_value());
    EXPECT_FALSE(SliceJsonHelper::ExtractSlices(Json(R"({"sliceGroups": []})")).has_value());
    // Once a group exists it must be complete. In order: a group without slices, a slice without
    // items, items that are an object, a slice that is text, a brand that is a number, a segment
    // id that is text, and a group that is text.
    const char* broken[] = {
        R"({"sliceGroups": [{}]})",
        R"({"sliceGroups": [{"slices": [{"title": "no items"}]}]})",
        R"({"sliceGroups": [{"slices": [{"sliceItems": {}}]}]})",
        R"({"sliceGroups": [{"slices": ["row"]}]})",
        R"({"sliceGroups": [{"slices": [{"sliceItems": [{"brand": 3}]}]}]})",
        R"({"sliceGroups": [{"slices": [{"sliceItems": [], "collectionProperties": {"segmentId": "x"}}]}]})",
        R"({"sliceGroups": ["group"]})",
    };
    for (const char* reply : broken) {
        // The reply is streamed into the message so a failure names the case that did not throw.
        EXPECT_THROW(SliceJsonHelper::ExtractSlices(Json(reply)), JsonException) << reply;
    }
}

TEST_F(SliceJsonHelperTest, ReadsWatchNextRecommendations) {
    const auto recommendations = RecommendationsJsonHelper::ExtractWatchNext(Json(R"({"recommendations": [
        {"title": "Next", "type": "episode", "sourceBrandTitle": "Harbour Lights", "sourceBrandWebSafeTitle": "harbour-lights",
         "brand": {"title": "Tidewater", "websafeTitle": "tidewater", "programmeType": "FM"},
         "episode": {"programmeId": "4/1", "seriesNumber": 4, "episodeNumber": 1}},
        {"title": "Orphan", "episode": {"programmeId": "5/1"}},
        {"title": "Brand only", "brand": {"title": "Low Road"}}]})"));
    ASSERT_EQ(recommendations.size(), 3);
    EXPECT_EQ(recommendations[0]->SourceBrandWebSafeTitle(), QStringLiteral("harbour-lights"));
    // The title comes from the recommendation's own brand, not from the source brand "Harbour
    // Lights" that led to it.
    EXPECT_EQ(recommendations[0]->Episode()->BrandTitle(), QStringLiteral("Tidewater"));
    EXPECT_EQ(recommendations[0]->Episode()->ProgrammeType(), ProgrammeTypeEnum::Fm);
    // An episode with only a programme id is still read; its brand title stays null.
    ASSERT_TRUE(recommendations[1]->Episode());
    EXPECT_TRUE(recommendations[1]->Episode()->BrandTitle().isNull());
    EXPECT_FALSE(recommendations[2]->Episode());

    EXPECT_TRUE(RecommendationsJsonHelper::ExtractWatchNext(Json(R"({"recommendations": []})")).isEmpty());
    // An empty list is a valid answer, but a missing one is an error here, unlike missing slice
    // groups.
    EXPECT_THROW(RecommendationsJsonHelper::ExtractWatchNext(Json(R"({"items": []})")), JsonException);
    // One null entry fails the whole list instead of being skipped.
    EXPECT_THROW(RecommendationsJsonHelper::ExtractWatchNext(Json(R"({"recommendations": [null]})")),
                 JsonException);
}

}  // namespace
}  // namespace rewinda::data
