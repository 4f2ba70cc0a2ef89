#include <gtest/gtest.h>

#include "data/foundation/models/EpisodeModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"
#include "views/tiles/HistoryPlayableContentTileViewModel.h"
#include "views/tiles/PlayableContentTileView.h"

namespace rewinda::testing {
namespace {

using Styling = views::PlayableContentTileView::StylingType;

QVariant Item() {
    return QVariant::fromValue(std::make_shared<data::EpisodeModel>());
}

TEST(PlayableContentTileViewTest, MakesTheViewModelItsStylingAsksForOnTheNextItem) {
    views::PlayableContentTileView tile;
    tile.SetDataContext(Item());
    tile.SetStyling(Styling::History);
    // Styling alone does not initialise; the next item does.
    EXPECT_EQ(tile.ViewModel(), nullptr);
    tile.SetDataContext(Item());
    EXPECT_NE(qobject_cast<views::HistoryPlayableContentTileViewModel*>(tile.ViewModel()), nullptr);
    auto* first = tile.ViewModel();
    tile.SetDataContext(Item());
    EXPECT_EQ(tile.ViewModel(), first);

    views::PlayableContentTileView other;
    other.SetStyling(Styling(7));
    other.SetDataContext(Item());
    EXPECT_NE(qobject_cast<views::CatchupPlayableContentTileViewModel*>(other.ViewModel()), nullptr);
}

TEST(PlayableContentTileViewTest, ARecycledTileClosesAnOpenExpanderOnce) {
    views::PlayableContentTileView tile;
    tile.SetStyling(Styling::BrandHub);
    int closed = 0;
    tile.Expanded.Subscribe([&](views::PlayableContentTileView*) { ++closed; });
    tile.tappedExpanderRegion();
    EXPECT_TRUE(tile.IsExpanded());
    tile.SetDataContext(Item());
    EXPECT_EQ(closed, 1);
    tile.SetDataContext(Item());
    EXPECT_EQ(closed, 1);

    // An undetermined expander becomes unchecked on the first tap and checked on the second.
    tile.SetExpanderChecked(std::nullopt);
    tile.tappedExpanderRegion();
    EXPECT_EQ(tile.ExpanderChecked(), std::optional<bool>(false));
    tile.tappedExpanderRegion();
    EXPECT_EQ(tile.ExpanderChecked(), std::optional<bool>(true));
}

}  // namespace
}  // namespace rewinda::testing
