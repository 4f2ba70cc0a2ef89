/*
 * Tests behaviours that adjust the size, scrolling, position, visual state or data context of the
 * items they are attached to, and a pager that scrolls another item. Layouts are loaded from text
 * into the fixture's window, with sizes chosen so that the expected cells and offsets can be
 * worked out by hand. Some results appear only after the fixture's scheduler has run its pending
 * work or been advanced, so tests that select, page or change a model run it before they read an
 * offset.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"
#include "platform/xaml/ScrollViewer.h"
#include "uikit/layout/DataContextFromAncestorBehaviour.h"
#include "uikit/layout/EvenScrollingBehavior.h"
#include "uikit/layout/ScrollViewPager.h"
#include "uikit/layout/StretchColumnsBehaviour.h"
#include "uikit/layout/TranslateXWhenIsViewBehavior.h"
#include "uikit/layout/VisualStatesHelper.h"
#include "uikit/support/UiKitFixture.h"

namespace rewinda::uikit {
namespace {

using namespace std::chrono_literals;
using platform::xaml::ListViewBase;
using platform::xaml::ScrollBarVisibility;
using platform::xaml::ScrollViewer;
using testing::DeviceFamilyScope;

class LayoutBehavioursTest : public testing::UiKitFixture {};

TEST_F(LayoutBehavioursTest, StretchedGridFollowsItsWidthAndTheWindowBand) {
    window->resize(1200, 800);
    QQuickItem* grid = Load(QStringLiteral(R"(GridView { width: 1000; height: 400; model: 20
        delegate: Item {} StretchColumnsBehaviour {} })"));
    // 1000 / 216 allows 4 columns. The cell is the largest whole number below its exact share, 249
    // for 250, which keeps all four within the width: 4 * 249 = 996.
    EXPECT_DOUBLE_EQ(grid->property("cellWidth").toDouble(), 249);  // minimum 216: 4 columns of 250
    grid->setWidth(1090);
    // 1090 / 216 allows 5 columns of 218, so the cell becomes 217.
    EXPECT_DOUBLE_EQ(grid->property("cellWidth").toDouble(), 217);
    window->resize(900, 800);  // minimum 148; the cells follow the grid's next resize
    grid->setWidth(1000);
    EXPECT_DOUBLE_EQ(grid->property("cellWidth").toDouble(), 166);  // 6 columns of 166.67

    QQuickItem* fixed = Load(QStringLiteral(R"(GridView { width: 1000; height: 400; model: 20
        delegate: Item {} StretchColumnsBehaviour { numberOfColumns: 3 } })"));
    // A fixed number of columns is divided out exactly, without rounding: 333.33.
    EXPECT_DOUBLE_EQ(fixed->property("cellWidth").toDouble(), 1000.0 / 3);
    EXPECT_THROW(fixed->findChild<StretchColumnsBehaviour*>()->SetItemsWrapGridSizing(nullptr, fixed),
                 data::ArgumentException);
}

TEST_F(LayoutBehavioursTest, TileWidthFollowsTheWindow) {
    window->resize(640, 600);
    QQuickItem* tile = Load(QStringLiteral("Item { TileSizeBehavior { isHomePage: true } }"));
    EXPECT_EQ(tile->width(), 180);
    window->resize(1024, 600);
    EXPECT_EQ(tile->width(), 204);
}

TEST_F(LayoutBehavioursTest, EvenScrollingMovesInRowsAndGivesUpAfterASecond) {
    QQuickItem* list = Load(QStringLiteral(R"(ListView { width: 200; height: 400; model: 30
        delegate: Item { width: 200; height: 100 }
        EvenScrollingBehavior { itemHeight: 100; bigJumpItems: 5 } })"));
    auto* behaviour = list->findChild<EvenScrollingBehavior*>();
    auto* viewer = ScrollViewer::For(list);
    ASSERT_TRUE(behaviour->AttachedScrollViewer());
    ListViewBase::For(list)->SetSelectedIndex(5);
    scheduler.RunPending();
    // First selection: row 5 goes near the top, at 5 * 100 - 49 = 451, which leaves 49 of row 4 in
    // view.
    EXPECT_DOUBLE_EQ(viewer->VerticalOffset(), 451);
    ListViewBase::For(list)->SetSelectedIndex(9);
    scheduler.RunPending();
    // Four rows on is less than the big jump of 5, so row 9 goes near the bottom instead: 10 * 100
    // - 400 + 49 = 649, with 49 of the next row showing.
    EXPECT_DOUBLE_EQ(viewer->VerticalOffset(), 649);
    scheduler.AdvanceBy(20ms);
    EXPECT_FALSE(behaviour->IsWatching());

    // A view that never reaches the target: one repeated request, then the watch ends after 101 ticks.
    list->setProperty("interactive", false);
    viewer->ChangeView(std::nullopt, 0);
    scheduler.RunPending();
    // Thirty rows of 100 in a view of 400 scroll to 2600 at most, which the target for row 29
    // exceeds, so the watch cannot end by arriving.
    ListViewBase::For(list)->SetSelectedIndex(29);  // beyond the end: clamped short of the target
    scheduler.RunPending();
    EXPECT_TRUE(behaviour->IsWatching());
    // A tick is 10 ms: 100 ticks leave the watch running and the next one ends it.
    scheduler.AdvanceBy(1000ms);
    EXPECT_TRUE(behaviour->IsWatching());
    scheduler.AdvanceBy(10ms);
    EXPECT_FALSE(behaviour->IsWatching());

    // Changing the items makes the next selection scroll as if it were the first.
    list->setProperty("model", 31);
    scheduler.RunPending();
    ListViewBase::For(list)->SetSelectedIndex(6);
    scheduler.RunPending();
    // Row 6 is placed as a first selection: 6 * 100 - 49 = 551.
    EXPECT_DOUBLE_EQ(viewer->VerticalOffset(), 551);
}

TEST_F(LayoutBehavioursTest, SlideGoesToItsTargetsInThreeTenthsOfASecond) {
    QQuickItem* item =
        Load(QStringLiteral(R"(Item { transform: Translate {} TranslateXWhenIsViewBehavior {} })"));
    auto* behaviour = item->findChild<TranslateXWhenIsViewBehavior*>();
    // The animation's own settings are read rather than waiting for it to run. Setting the
    // property to true slides the item to 0, setting it to false slides it to 12.
    behaviour->SetIsViewProperty(true);
    ASSERT_TRUE(behaviour->Running());
    EXPECT_EQ(behaviour->Running()->endValue().toDouble(), 0);
    EXPECT_EQ(behaviour->Running()->duration(), 300);
    EXPECT_EQ(behaviour->Running()->easingCurve().type(), QEasingCurve::OutExpo);
    behaviour->SetIsViewProperty(false);
    EXPECT_EQ(behaviour->Running()->endValue().toDouble(), 12);
}

TEST_F(LayoutBehavioursTest, ScrollToItemAndScrollBarsPerDevice) {
    QQuickItem* list =
        Load(QStringLiteral(R"(ListView { width: 200; height: 100; model: ["a", "b", "c", "d", "e"]
        delegate: Item { width: 200; height: 50 }
        ScrollingBehavior.scrollToItem: "d"
        ScrollbarVisibilityAttachedBehavior.hideOnXbox: true })"));
    auto* viewer = ScrollViewer::For(list);
    // "d" is item 3, so its top is at 3 * 50 = 150, which is also as far as 250 of content scrolls
    // in a view of 100.
    EXPECT_DOUBLE_EQ(viewer->VerticalOffset(), 150);
    EXPECT_EQ(viewer->HorizontalScrollBarVisibility(), ScrollBarVisibility::Disabled);
    EXPECT_EQ(viewer->VerticalScrollBarVisibility(), ScrollBarVisibility::Auto);
    // The scope changes the device family until the end of the test, so it comes after the first
    // list has been loaded and checked.
    DeviceFamilyScope xbox(testing::kXbox);
    QQuickItem* consoleList =
        Load(QStringLiteral(R"(ListView { ScrollbarVisibilityAttachedBehavior.hideOnXbox: false })"));
    EXPECT_EQ(ScrollViewer::For(consoleList)->VerticalScrollBarVisibility(), ScrollBarVisibility::Hidden);
}

TEST_F(LayoutBehavioursTest, DataContextFromTheNamedAncestorOrTheRoot) {
    QQuickItem* root = Load(QStringLiteral(R"(Page { objectName: "page"; dataContext: "the model"
        Item { objectName: "panel"
            Item { objectName: "own"; DataContextFromAncestorBehaviour { ancestorName: "page"; useAncestorDataContext: true } }
            Item { objectName: "self"; DataContextFromAncestorBehaviour { ancestorName: "panel" } }
            Item { objectName: "lost"; DataContextFromAncestorBehaviour { ancestorName: "nobody" } } } })"));
    scheduler.RunPending();
    const auto context = [&](const char* name) {
        return Named(root, name)->findChild<DataContextFromAncestorBehaviour*>()->DataContext();
    };
    EXPECT_EQ(context("own"), QVariant(u"the model"_qs));
    // Without useAncestorDataContext the ancestor item itself becomes the context, not its data.
    EXPECT_EQ(context("self").value<QQuickItem*>(), Named(root, "panel"));
    // A name that no ancestor has leads to the window's content item, which lies above the page.
    EXPECT_EQ(context("lost").value<QQuickItem*>(), window->contentItem());
}

TEST_F(LayoutBehavioursTest, VisualStateBehaviourAndHelper) {
    QQuickItem* root = Load(QStringLiteral(R"(Item {
        Item { objectName: "control"; VisualStateBehaviour.stateName: "Wide"
            VisualStateGroup { objectName: "g"; states: [ State { name: "Narrow" }, State { name: "Wide" } ] } }
        Item { objectName: "plain" } })"));
    EXPECT_EQ(root->findChild<QObject*>(u"g"_qs)->property("currentState").toString(), u"Wide"_qs);
    EXPECT_TRUE(VisualStatesHelper::HasVisualStates(Named(root, "control")));
    // Only the item itself is looked at here: the root has no group of its own, though the search
    // with true finds the one inside control.
    EXPECT_FALSE(VisualStatesHelper::HasVisualStates(root));
    EXPECT_EQ(VisualStatesHelper::GetVisualStateGroups(root, true).size(), 1);
    EXPECT_TRUE(VisualStatesHelper::GetVisualStateGroups(Named(root, "plain"), true).isEmpty());
    EXPECT_TRUE(VisualStatesHelper::GetVisualStateGroups(nullptr, true).isEmpty());
}

TEST_F(LayoutBehavioursTest, PagerEnablesItsButtonsByWhatThereIsToScroll) {
    QQuickItem* root = Load(QStringLiteral(R"(Item {
        Flickable { id: flick; objectName: "flick"; width: 200; height: 100; contentHeight: 250 }
        ScrollViewPager { objectName: "pager"; scrollViewer: flick }
        ScrollViewPager { objectName: "idle" } })"));
    auto* pager = Named<ScrollViewPager>(root, "pager");
    ASSERT_TRUE(pager);
    QQuickItem* up = Named(pager, "T_UpButton");
    QQuickItem* down = Named(pager, "T_DownButton");
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    QMetaObject::invokeMethod(down, "clicked");
    scheduler.RunPending();
    // A page is 90 of the 100 in view, so 10 stays visible from the page before.
    EXPECT_DOUBLE_EQ(ScrollViewer::For(Named(root, "flick"))->VerticalOffset(), 90);
    EXPECT_TRUE(up->isEnabled());
    // 90 + 90 would be 180, but 250 - 100 leaves only 150 to scroll.
    pager->PageDown();
    scheduler.RunPending();
    EXPECT_DOUBLE_EQ(ScrollViewer::For(Named(root, "flick"))->VerticalOffset(), 150);  // clamped
    EXPECT_FALSE(down->isEnabled());
    Named(root, "flick")->setProperty("contentHeight", 100);
    scheduler.RunPending();
    EXPECT_FALSE(down->isEnabled());

    auto* idle = Named<ScrollViewPager>(root, "idle");
    // A pager without a scroll viewer keeps both commands off.
    EXPECT_FALSE(idle->UpCommand()->IsEnabled());
    EXPECT_FALSE(idle->DownCommand()->IsEnabled());
    idle->PageDown();  // nothing to page
}

}  // namespace
}  // namespace rewinda::uikit
