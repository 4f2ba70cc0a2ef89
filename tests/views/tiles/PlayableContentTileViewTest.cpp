/*
 * Checks two playable tiles: which view model a styling gives, when it is made, and how the
 * expander, progress, play icon and play text react. PlayableContentTileView makes its view model
 * when an item arrives after the styling. OosPlayableContentTileView makes it once it has both, in
 * either order. A view model that exists is kept, and later items are passed to it. The play text
 * depends on the process-wide device family, which its fixture saves and puts back.
 */
#include <gtest/gtest.h>

#include <QColor>

#include "data/cms/storage/Progress.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/EpisodeModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"
#include "views/tiles/HistoryPlayableContentTileViewModel.h"
#include "views/tiles/OosPlayableContentTileView.h"
#include "views/tiles/PlayableContentTileView.h"

namespace rewinda::testing {
namespace {

using Styling = views::PlayableContentTileView::StylingType;
using namespace Qt::StringLiterals;

QVariant Item() {
    // A new episode on each call, so a tile that is given Item() twice sees two different items.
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
    // The second item reuses the view model, so pointers to it stay good while the tile is
    // recycled through a list.
    EXPECT_EQ(tile.ViewModel(), first);

    views::PlayableContentTileView other;
    // A value without a view model of its own falls back to the catch-up one, as -1 does in the
    // styling table further down.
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
    // A new item arriving on an expanded tile closes it and brings the count to 1. The next item
    // finds the expander closed already, so the count stays there.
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

// The view model's class name without its namespace.
QString ClassOf(const QObject* viewModel) {
    // "rewinda::views::X" gives "X". A null view model gives a null string, so a comparison fails
    // with a readable message instead of a crash.
    return viewModel != nullptr
               ? QString::fromLatin1(viewModel->metaObject()->className()).section(u"::"_s, -1)
               : QString();
}

TEST(PlayableContentTileViewTest, EachStylingHasItsViewModelOnBothTiles) {
    struct Case {
        int styling;
        const char* expandable;  // the expandable tile's view model
        const char* simple;      // the simpler tile's
    };
    // The simple tile sets apart only styling 0; 2 and 3 get the catch-up view model there, though
    // the expandable tile has one for each. Styling is passed as a plain number so that -1 can be
    // tried as well.
    const QList<Case> cases{
        {0, "BrandPlayableContentTileViewModel", "BrandPlayableContentTileViewModel"},
        {1, "CatchupPlayableContentTileViewModel", "CatchupPlayableContentTileViewModel"},
        {2, "ContinueWatchingPlayableContentTileViewModel", "CatchupPlayableContentTileViewModel"},
        {3, "HistoryPlayableContentTileViewModel", "CatchupPlayableContentTileViewModel"},
        {-1, "CatchupPlayableContentTileViewModel", "CatchupPlayableContentTileViewModel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styling);
        // Both tiles are new in each row, because a tile keeps the view model it made first and
        // would carry it into the next row.
        views::PlayableContentTileView expandable;
        expandable.SetStylingValue(c.styling);
        expandable.SetDataContext(Item());
        EXPECT_EQ(ClassOf(expandable.ViewModel()), QString::fromLatin1(c.expandable));
        views::OosPlayableContentTileView simple;
        simple.SetStylingValue(c.styling);
        simple.SetDataContext(Item());
        EXPECT_EQ(ClassOf(simple.ViewModel()), QString::fromLatin1(c.simple));
    }
}

TEST(PlayableContentTileViewTest, TheSimpleTileInitialisesAsSoonAsItsStylingArrives) {
    views::OosPlayableContentTileView tile;
    tile.SetStyling(Styling::Catchup);
    EXPECT_EQ(tile.ViewModel(), nullptr);  // nothing to show yet
    const auto first = std::make_shared<data::EpisodeModel>();
    tile.SetDataContext(QVariant::fromValue(first));
    ASSERT_NE(tile.ViewModel(), nullptr);
    EXPECT_EQ(tile.ViewModel()->Content().get(), first.get());

    // Styling after the item: at once, and the view model made then stays for later items.
    views::OosPlayableContentTileView late;
    late.SetDataContext(Item());
    EXPECT_EQ(late.ViewModel(), nullptr);
    late.SetStyling(Styling::BrandHub);
    auto* made = late.ViewModel();
    EXPECT_EQ(ClassOf(made), u"BrandPlayableContentTileViewModel");
    // Changing the styling now does not replace the view model: it stays the brand one, while its
    // content moves on to the new item.
    late.SetStyling(Styling::History);
    late.SetDataContext(QVariant::fromValue(first));
    EXPECT_EQ(late.ViewModel(), made);
    EXPECT_EQ(made->Content().get(), first.get());
}

TEST(PlayableContentTileViewTest, AProgressListWaitsForTheViewModelAndFollowsLaterChanges) {
    auto episode = std::make_shared<data::EpisodeModel>();
    // The same id is set as the episode's programme id and the progress entry's media asset id.
    // That match is what turns "play" into "resume".
    episode->SetProgrammeId(QStringLiteral("1/2345"));
    auto watched = std::make_shared<data::CmsProgress>();
    watched->SetMediaAssetId(QStringLiteral("1/2345"));
    const views::ProgressList some = std::make_shared<const QList<std::shared_ptr<data::Progress>>>(
        QList<std::shared_ptr<data::Progress>>{watched});
    const views::ProgressList none = std::make_shared<const QList<std::shared_ptr<data::Progress>>>();

    views::PlayableContentTileView tile;
    // The list arrives before there is a view model, so the tile has to hold it and hand it over
    // when the item creates one. A tile that passed it on only at this moment would show the play
    // text for a half-watched episode.
    tile.SetProgressListValue(QVariant::fromValue(some));
    tile.SetStyling(Styling::BrandHub);
    tile.SetDataContext(QVariant::fromValue(episode));
    ASSERT_NE(tile.ViewModel(), nullptr);
    EXPECT_EQ(tile.ViewModel()->ResumeTextVisibility(), views::Visibility::Visible);
    EXPECT_EQ(tile.ViewModel()->PlayTextVisibility(), views::Visibility::Collapsed);
    // An empty list replaces the earlier one, so the resume state must be worked out again and not
    // merely added to.
    tile.SetProgressListValue(QVariant::fromValue(none));
    EXPECT_EQ(tile.ViewModel()->ResumeTextVisibility(), views::Visibility::Collapsed);
    EXPECT_EQ(tile.ViewModel()->PlayTextVisibility(), views::Visibility::Visible);
}

TEST(PlayableContentTileViewTest, AHiddenOrClosedExpanderRaisesNothingOnANewItem) {
    views::PlayableContentTileView tile;
    tile.SetStyling(Styling::BrandHub);
    int closed = 0;
    tile.Expanded.Subscribe([&](views::PlayableContentTileView*) { ++closed; });
    tile.SetDataContext(Item());
    EXPECT_EQ(closed, 0);
    // With the expander hidden, a new item neither raises the event nor resets the checked state,
    // so the tile still reports itself expanded.
    tile.setProperty("isExpanderShown", false);
    tile.SetExpanderChecked(true);
    tile.SetDataContext(Item());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(tile.IsExpanded());

    // Two taps give back the state the expander had.
    for (const bool start : {true, false}) {
        tile.SetExpanderChecked(start);
        // Read after the state is set, so only the taps are counted. Starting checked, the taps
        // close and open; starting unchecked, they open and close. Either way there is one
        // closing.
        const int before = closed;
        tile.tappedExpanderRegion();
        tile.tappedExpanderRegion();
        EXPECT_EQ(tile.ExpanderChecked(), std::optional<bool>(start));
        EXPECT_EQ(closed, before + 1);  // each round trip closes it once
    }
}

TEST(PlayableContentTileViewTest, ThePlayIconTakesItsBrushOrTheDesignSystemsIconColour) {
    views::PlayableContentTileView tile;
    EXPECT_EQ(tile.PlayIconForeground(), QColor(0xec, 0xec, 0xec));
    tile.SetPlayIconBrush(QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(tile.PlayIconForeground(), QColor(0x11, 0x22, 0x33));
}

// The device family is shared by the whole process. Without the restore, later tests would run on
// the family of the last table row.
class PlayTextStringTest : public ::testing::Test {
protected:
    void SetUp() override { _family = data::DeviceFamily::Current()->Identifier(); }
    void TearDown() override { data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_family); }

private:
    QString _family;
};

TEST_F(PlayTextStringTest, PlayHidesTheTextOffTheConsoleAndResumeShowsItAgain) {
    struct Case {
        const char* family;
        QStringList texts;  // set in turn; a null entry is an absent text
        const char* shown;
        bool visible;  // the text and its frame
    };
    const QString absent;
    // On the desktop "Play" hides the text, and a following "Watch" changes the words but not the
    // visibility. "Watch" on a new tile is visible, since nothing has hidden it. On the Xbox
    // family "Play" stays visible.
    const QList<Case> cases{
        {"Windows.Desktop", {u"Play"_s}, "Play", false},
        {"Windows.Desktop", {u"Play"_s, u"Resume"_s}, "Resume", true},
        {"Windows.Xbox", {u"Play"_s}, "Play", true},
        {"Windows.Mobile", {u"Resume"_s, u"Play"_s}, "Play", false},
        // Once hidden, only "Resume" brings it back.
        {"Windows.Desktop", {u"Play"_s, u"Watch"_s}, "Watch", false},
        {"Windows.Desktop", {u"Watch"_s}, "Watch", true},
        {"Windows.Desktop", {u"Resume"_s, absent}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.texts.join(u',').toStdString());
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(QString::fromLatin1(c.family));
        // A new tile for each row, because the hidden state carries over from one text to the
        // next.
        views::OosPlayableContentTileView tile;
        for (const QString& text : c.texts) {
            tile.SetPlayTextString(text);
        }
        EXPECT_EQ(tile.PlayText(), QString::fromLatin1(c.shown));
        // An absent text must be stored as empty, not null. The comparison above cannot tell the
        // two apart, as QString treats them as equal.
        EXPECT_FALSE(tile.PlayText().isNull());
        EXPECT_EQ(tile.IsPlayTextVisible(), c.visible);
        EXPECT_EQ(tile.IsPlayTextContainerVisible(), c.visible);
    }
}

}  // namespace
}  // namespace rewinda::testing
