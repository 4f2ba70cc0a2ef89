/*
 * Sets model data on the small tile controls and reads back what they derive from it: title lines,
 * summary header and text, picture and episode thumbnail. The tiles are given plain pointers to
 * models that the tests own, so a model has to live as long as its tile uses it. Nothing is loaded
 * from QML or shown in a window.
 */
#include <gtest/gtest.h>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ImageModel.h"
#include "data/gateway/SliceItemModel.h"
#include "views/tiles/BrandTileUserControlVB.h"
#include "views/tiles/ContentTile.h"
#include "views/tiles/EpisodeTileUserControlVB.h"
#include "views/tiles/Property.h"

namespace rewinda::testing {
namespace {

using data::ProgrammeTypeEnum;

TEST(ContentTileTest, ASubtitleKeepsTheTitleToOneLine) {
    views::ContentTile tile;
    EXPECT_EQ(tile.Progress(), 0.0);
    EXPECT_EQ(tile.MaxTitleLines(), 2);
    tile.SetSubtitle(QStringLiteral("Episode 3"));
    EXPECT_EQ(tile.MaxTitleLines(), 1);
    // The limit follows the current subtitle, so clearing it gives the title its second line back.
    tile.SetSubtitle(QString());
    EXPECT_EQ(tile.MaxTitleLines(), 2);
    views::Property property;
    // With no accepted buttons the item takes no mouse presses, and they go on to what lies
    // beneath it.
    EXPECT_EQ(property.acceptedMouseButtons(), Qt::NoButton);
}

TEST(BrandTileTest, SummaryHeaderByProgrammeTypeAndSummaryFallback) {
    struct Case {
        ProgrammeTypeEnum type;
        int episodes;
        const char* header;  // null: none
    };
    // Oos and Fm give "1 Episode" whatever the count, here 12 and 3. Ssu uses the count, with the
    // singular for 1 and no header for 0. Undefined has none even with 5 episodes.
    const QList<Case> cases{
        {ProgrammeTypeEnum::Oos, 12, "1 Episode"},  {ProgrammeTypeEnum::Ssu, 12, "12 Episodes"},
        {ProgrammeTypeEnum::Ssu, 1, "1 Episode"},   {ProgrammeTypeEnum::Ssu, 0, nullptr},
        {ProgrammeTypeEnum::Undefined, 5, nullptr}, {ProgrammeTypeEnum::Fm, 3, "1 Episode"},
    };
    for (const auto& c : cases) {
        data::BrandModel brand;
        brand.SetProgrammeType(c.type);
        brand.SetEpisodeCount(c.episodes);
        const QString header = views::BrandTileUserControlVB::GetSummaryHeader(&brand);
        if (c.header == nullptr) {
            // Asks for a null string, which is stricter than comparing with an empty one: an empty
            // header would fail here.
            EXPECT_TRUE(header.isNull()) << header.toStdString();
        } else {
            EXPECT_EQ(header, QString::fromUtf8(c.header));
        }
    }
    auto brand = std::make_shared<data::BrandModel>();
    // A short summary of blanks counts as missing, so the tile falls back to the long one.
    brand->SetShortSummary(QStringLiteral("   "));
    brand->SetSummary(QStringLiteral("The long one."));
    views::BrandTileUserControlVB tile;
    tile.SetBrand(brand.get());
    EXPECT_EQ(tile.Summary(), QStringLiteral("The long one."));
}

TEST(BrandTileTest, ThePictureIsTheImageRecordElseTheFeedLink) {
    struct Case {
        const char* record;  // null: the brand has no image record
        const char* link;
        const char* shown;
    };
    // A record with an address wins and is shown unchanged, including its "{&resize}" part. With
    // no record, or one whose address is empty, the link is used.
    const QList<Case> cases{
        {"http://gw/a.jpg{&resize}", "http://cms/a.jpg", "http://gw/a.jpg{&resize}"},
        {nullptr, "http://cms/b.jpg", "http://cms/b.jpg"},  // a search or A-Z result
        {"", "http://cms/c.jpg", "http://cms/c.jpg"},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        auto brand = std::make_shared<data::BrandModel>();
        if (c.record != nullptr) {
            auto image = std::make_shared<data::ImageModel>();
            image->SetHref(QString::fromUtf8(c.record));
            brand->SetImage(image);
        }
        brand->SetImageLink(QUrl(QString::fromUtf8(c.link)));
        views::BrandTileUserControlVB tile;
        tile.SetBrand(brand.get());
        EXPECT_EQ(tile.ImageHref(), QString::fromUtf8(c.shown)) << c.link;
    }
    views::BrandTileUserControlVB empty;
    EXPECT_TRUE(empty.ImageHref().isEmpty());
}

// On the home screen SetSliceItem writes the row's picture into the episode itself, not just into
// the tile. The tiles here share one episode, so the order matters: the tile off the home screen
// is checked first, while the episode still has its own picture.
TEST(EpisodeTileTest, TheHomeScreenUsesTheRowImage) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetThumbnailImageUrl(QUrl(QStringLiteral("http://127.0.0.1/own.jpg")));
    auto item = std::make_shared<data::SliceItemModel>();
    item->SetEpisode(episode);
    auto image = std::make_shared<data::ImageModel>();
    image->SetHref(QStringLiteral("http://127.0.0.1/row.jpg"));
    item->SetImage(image);

    views::EpisodeTileUserControlVB offHome;
    offHome.SetSliceItem(item.get());
    EXPECT_EQ(episode->ThumbnailImageUrl().path(), QStringLiteral("/own.jpg"));
    EXPECT_EQ(offHome.Episode(), episode.get());

    views::EpisodeTileUserControlVB home;
    // Set before the item, because the picture is chosen when the item arrives.
    home.SetIsHomeScreen(true);
    home.SetSliceItem(item.get());
    EXPECT_EQ(episode->ThumbnailImageUrl().path(), QStringLiteral("/row.jpg"));

    // An address that QUrl cannot parse leaves the thumbnail empty; the row picture set a moment
    // ago is not kept.
    image->SetHref(QStringLiteral("http://[not a uri"));
    views::EpisodeTileUserControlVB broken;
    broken.SetIsHomeScreen(true);
    broken.SetSliceItem(item.get());
    EXPECT_TRUE(episode->ThumbnailImageUrl().isEmpty());

    // An item without an episode leaves the tile as it was.
    data::SliceItemModel empty;
    home.SetSliceItem(&empty);
    EXPECT_EQ(home.Episode(), episode.get());
}

}  // namespace
}  // namespace rewinda::testing
