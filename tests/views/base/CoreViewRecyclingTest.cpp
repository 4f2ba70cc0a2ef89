/*
 * Leaves pages with scrolled lists, comes back and checks how the offsets are saved, dropped and
 * restored, then how pages follow the size of the window. Offsets are kept in the page's state
 * under keys that begin with the list's index. A restore first waits for the content to be large
 * enough, then for RestoreDelayMilliseconds, and scrolls only after that. The scheduler's clock
 * moves by hand, so the tests can look at both sides of that delay.
 */
#include <gmock/gmock.h>

#include <QQmlProperty>
#include <chrono>

#include "CoreViewFixture.h"
#include "platform/xaml/ScrollViewer.h"
#include "platform/xaml/VisualStateGroup.h"
#include "views/base/ScrollStateRecycler.h"

namespace rewinda::testing {
namespace {

using platform::xaml::ScrollViewer;
using views::CoreView;
using views::ScrollStateRecycler;

// List searches the page on show, so it has to be called before that page is left. The tests keep
// the pointers and go on using them while another page is shown, which works because the frame
// caches the page.
class CoreViewRecyclingTest : public CoreViewFixture {
protected:
    ScrollViewer* List(const char* name) const {
        return ScrollViewer::For(Current()->FindName(QString::fromLatin1(name)));
    }
    void ScrollTo(ScrollViewer* list, double vertical) {
        // The empty values leave the horizontal offset and the zoom as they are, and true turns
        // the animation off, so the list is in place once the pending work has run.
        list->ChangeView(std::nullopt, vertical, std::nullopt, true);
        Settle();
    }
    shell::ObjectDictionaryPtr StateOf(const QString& key) const {
        // An unknown key gives a null pointer, which is why callers assert the result before
        // reading from it.
        return FrameState()->value(key).value<shell::ObjectDictionaryPtr>();
    }
};

TEST_F(CoreViewRecyclingTest, ListsLeftForwardsComeBackToTheirPositions) {
    Go(QStringLiteral("ListPage"));
    ScrollViewer* first = List("first");
    ScrollViewer* second = List("second");
    ScrollTo(first, 300);
    ScrollTo(second, 150);

    Go(QStringLiteral("A"));
    const auto state = StateOf(QStringLiteral("Page-0"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->value(QStringLiteral("0_vsv")).toDouble(), 300);
    EXPECT_EQ(state->value(QStringLiteral("1_vsv")).toDouble(), 150);
    EXPECT_EQ(state->value(QStringLiteral("0_hsv")).toDouble(), 0);
    EXPECT_EQ(state->value(QStringLiteral("0_ehsv")).toDouble(), first->ExtentHeight());
    EXPECT_EQ(state->value(QStringLiteral("0_cvsbvsv")).metaType().id(), QMetaType::Int);
    // The tag holds the same index that starts the list's keys, which ties the control to its
    // saved entries.
    EXPECT_EQ(first->Tag(), QVariant(QStringLiteral("0")));
    EXPECT_EQ(second->Tag(), QVariant(QStringLiteral("1")));
    // The page is cached and its lists survive, so this reset shows that the offsets seen after
    // Back come from the saved state.
    EXPECT_EQ(first->VerticalOffset(), 0) << "scrolled to the start when left";
    EXPECT_EQ(second->VerticalOffset(), 0);

    Back();
    // One delay is enough for both lists: they are not restored one delay after the other.
    scheduler.AdvanceBy(std::chrono::milliseconds(ScrollStateRecycler::RestoreDelayMilliseconds));
    EXPECT_EQ(first->VerticalOffset(), 300);
    EXPECT_EQ(second->VerticalOffset(), 150);
    EXPECT_FALSE(ScrollStateRecycler::IsPending(first));
}

TEST_F(CoreViewRecyclingTest, RestoreWaitsUntilTheContentHasGrownBack) {
    Go(QStringLiteral("ListPage"));
    ScrollViewer* first = List("first");
    ScrollTo(first, 300);
    Go(QStringLiteral("A"));
    // With no items the list has no room to scroll to 300, so the restore has to wait.
    QQmlProperty(first->Element(), QStringLiteral("model")).write(0);

    Back();
    scheduler.AdvanceBy(std::chrono::milliseconds(500));
    EXPECT_TRUE(ScrollStateRecycler::IsPending(first)) << "the list is empty yet";
    EXPECT_EQ(first->VerticalOffset(), 0);

    // Growing back ends the wait but does not scroll yet. The delay starts here: one millisecond
    // short of it the offset is still 0, and the last millisecond brings 300.
    QQmlProperty(first->Element(), QStringLiteral("model")).write(20);
    Settle();
    EXPECT_FALSE(ScrollStateRecycler::IsPending(first));
    scheduler.AdvanceBy(std::chrono::milliseconds(ScrollStateRecycler::RestoreDelayMilliseconds - 1));
    EXPECT_EQ(first->VerticalOffset(), 0) << "the scroll waits its delay";
    scheduler.AdvanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(first->VerticalOffset(), 300);
}

TEST_F(CoreViewRecyclingTest, AListAlreadyInPlaceEndsTheRestoreOfThePage) {
    Go(QStringLiteral("ListPage"));
    ScrollViewer* first = List("first");
    ScrollViewer* second = List("second");
    ScrollTo(second, 150);
    Go(QStringLiteral("A"));

    // The first list was saved at the start and is there already: the second is not visited.
    Back();
    scheduler.AdvanceBy(std::chrono::milliseconds(ScrollStateRecycler::RestoreDelayMilliseconds));
    EXPECT_EQ(first->VerticalOffset(), 0);
    EXPECT_EQ(second->VerticalOffset(), 0);
    EXPECT_FALSE(ScrollStateRecycler::IsPending(second));
}

TEST_F(CoreViewRecyclingTest, PageLeftBackwardsLosesOnlyItsOffsets) {
    Go(QStringLiteral("A"));
    Go(QStringLiteral("ListPage"));
    ScrollViewer* first = List("first");
    ScrollTo(first, 300);
    Back();
    const auto state = StateOf(QStringLiteral("Page-1"));
    // The state itself stays after leaving backwards; just the offsets are missing, so Forward
    // finds nothing to restore and the list starts at the top.
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->contains(QStringLiteral("0_vsv")));

    Forward();
    scheduler.AdvanceBy(std::chrono::milliseconds(ScrollStateRecycler::RestoreDelayMilliseconds));
    EXPECT_EQ(first->VerticalOffset(), 0);
}

TEST_F(CoreViewRecyclingTest, ArrivalAndDepartureDropWaitingRestores) {
    Go(QStringLiteral("ListPage"));
    ScrollViewer* first = List("first");
    ScrollTo(first, 300);
    Go(QStringLiteral("A"));
    QQmlProperty(first->Element(), QStringLiteral("model")).write(0);
    Back();
    // Confirms that a restore is waiting, so the check after the departure shows it being dropped.
    ASSERT_TRUE(ScrollStateRecycler::IsPending(first));
    Go(QStringLiteral("B"));
    EXPECT_FALSE(ScrollStateRecycler::IsPending(first));
}

TEST_F(CoreViewRecyclingTest, LoadedPagesFollowTheWindowsViewState) {
    EXPECT_EQ(CoreView::ViewStateFor(QSizeF(1366, 768)), u"FullScreenLandscape");
    EXPECT_EQ(CoreView::ViewStateFor(QSizeF(800, 600)), u"Filled");
    // This size is also taller than wide, yet it counts as Snapped: a narrow width goes before
    // portrait.
    EXPECT_EQ(CoreView::ViewStateFor(QSizeF(320, 768)), u"Snapped");
    EXPECT_EQ(CoreView::ViewStateFor(QSizeF(768, 1024)), u"FullScreenPortrait");

    Go(QStringLiteral("A"));
    auto* states =
        qobject_cast<platform::xaml::VisualStateGroup*>(Current()->FindName(QStringLiteral("viewStates")));
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->CurrentState(), u"Filled");
    window->resize(1366, 768);
    EXPECT_EQ(states->CurrentState(), u"FullScreenLandscape");

    Go(QStringLiteral("B"));
    // A listening page would turn to Snapped at this size, so the unchanged state shows that A
    // stopped listening when it was unloaded.
    window->resize(320, 768);
    EXPECT_EQ(states->CurrentState(), u"FullScreenLandscape") << "an unloaded page no longer listens";
}

TEST_F(CoreViewRecyclingTest, PageSmallerThanTheWindowLeavesWindowInputAlone) {
    // The page fills its frame but not the window, so it must not take keys and mouse presses
    // meant for the window as a whole.
    frame->setSize(QSizeF(400, 300));
    Go(QStringLiteral("A"));
    EXPECT_FALSE(Current()->HandlesWindowInput());
}

}  // namespace
}  // namespace rewinda::testing
