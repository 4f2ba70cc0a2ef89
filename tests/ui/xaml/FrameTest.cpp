/*
 * Checks a frame's navigation history, page caching, saved state and failure handling by comparing
 * a text journal. The recording pages write a line for each callback, and the fixture adds the
 * frame's own navigated event to the same journal, so one list shows the order across both. Take
 * hands over the lines so far and empties the journal, which is why tests call it to discard
 * set-up noise. Loaded and unloaded lines appear once the scheduler has run.
 */
#include <gmock/gmock.h>

#include "XamlTest.h"
#include "platform/xaml/Lifecycle.h"

namespace rewinda::testing {
namespace {

using platform::xaml::Frame;
using platform::xaml::NavigationCacheMode;
using platform::xaml::NavigationEventArgs;
using platform::xaml::NavigationFailedEventArgs;
using platform::xaml::PageStackEntry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FrameTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        // Connected to the fixture's frame alone; other frames made inside a test leave no "frame
        // navigated" line.
        QObject::connect(frame, &Frame::navigated, frame, [this](NavigationEventArgs* e) {
            RecordingPage::Journal().append(QStringLiteral("frame navigated %1 depth=%2")
                                                .arg(e->SourcePageType)
                                                .arg(frame->BackStackDepth()));
        });
    }

    // Null when the frame is empty or shows something other than a recording page.
    RecordingPage* Current() const { return qobject_cast<RecordingPage*>(frame->Content()); }

    // Keeps the stack's own order, in which the last entry is the one nearest the current page,
    // for the back and the forward stack alike.
    static QStringList Types(const QList<PageStackEntry>& stack) {
        QStringList types;
        for (const PageStackEntry& entry : stack) {
            types.append(entry.SourcePageType);
        }
        return types;
    }
};

TEST_F(FrameTest, NewNavigationRaisesEventsInOrderAndLoadsAfterwards) {
    ASSERT_TRUE(frame->Navigate(QStringLiteral("A"), QStringLiteral("one")));
    // No page was there to leave, so the journal starts with the navigated event, and the depth is
    // still 0.
    EXPECT_THAT(Take(), ElementsAre(u"frame navigated A depth=0", u"A to New one depth=0 content=self"));
    scheduler.RunPending();
    EXPECT_THAT(Take(), ElementsAre(u"A loaded"));

    ASSERT_TRUE(frame->Navigate(QStringLiteral("B"), QStringLiteral("two")));
    // The old page is asked first, while it is still the content and the depth is 0. By the time
    // it hears "from", the entry has been pushed and the content is already the new page; the
    // frame's event follows, and the new page's "to" comes last.
    EXPECT_THAT(Take(), ElementsAre(u"A navigatingFrom New B depth=0 content=self",
                                    u"A from New B depth=1 content=other", u"frame navigated B depth=1",
                                    u"B to New two depth=1 content=self"));
    scheduler.RunPending();
    EXPECT_THAT(Take(), ElementsAre(u"A unloaded", u"B loaded"));
    EXPECT_TRUE(frame->CanGoBack());
    EXPECT_FALSE(frame->CanGoForward());
    EXPECT_EQ(frame->CurrentSourcePageType(), u"B");
}

TEST_F(FrameTest, BackAndForwardMoveEntriesBetweenStacks) {
    frame->Navigate(QStringLiteral("A"), QStringLiteral("1"));
    frame->Navigate(QStringLiteral("B"), QStringLiteral("2"));
    frame->Navigate(QStringLiteral("C"), QStringLiteral("3"));
    scheduler.RunPending();
    Take();

    // C moves to the forward stack together with its parameter "3", which is handed to it again
    // when GoForward returns there.
    frame->GoBack();
    EXPECT_THAT(Take(), ElementsAre(u"C navigatingFrom Back B depth=2 content=self",
                                    u"C from Back B depth=1 content=other", u"frame navigated B depth=1",
                                    u"B to Back 2 depth=1 content=self"));
    EXPECT_THAT(Types(frame->BackStack()), ElementsAre(u"A"));
    EXPECT_THAT(Types(frame->ForwardStack()), ElementsAre(u"C"));
    EXPECT_EQ(frame->ForwardStack().last().Parameter, QVariant(QStringLiteral("3")));

    frame->GoForward();
    EXPECT_THAT(Take(), ElementsAre(u"B navigatingFrom Forward C depth=1 content=self",
                                    u"B from Forward C depth=2 content=other", u"frame navigated C depth=2",
                                    u"C to Forward 3 depth=2 content=self"));
    EXPECT_THAT(Types(frame->BackStack()), ElementsAre(u"A", u"B"));
    EXPECT_THAT(Types(frame->ForwardStack()), IsEmpty());

    // From C with A and B behind it, two steps reach A and leave C, B ahead. The third finds an
    // empty back stack and changes nothing. A new navigation then drops the whole forward stack
    // and pushes A.
    frame->GoBack();
    frame->GoBack();
    frame->GoBack();  // nothing left: ignored
    EXPECT_EQ(frame->CurrentSourcePageType(), u"A");
    EXPECT_THAT(Types(frame->ForwardStack()), ElementsAre(u"C", u"B"));
    frame->Navigate(QStringLiteral("C"));
    EXPECT_THAT(Types(frame->ForwardStack()), IsEmpty());
    EXPECT_THAT(Types(frame->BackStack()), ElementsAre(u"A"));
}

TEST_F(FrameTest, CancelledNavigationChangesNothing) {
    frame->Navigate(QStringLiteral("A"));
    // The refusal comes in navigatingFrom, before anything has changed, so that is the one line
    // written: no "from", no navigated event and no page B.
    Current()->CancelNext = true;
    Take();
    EXPECT_FALSE(frame->Navigate(QStringLiteral("B")));
    EXPECT_THAT(Take(), ElementsAre(u"A navigatingFrom New B depth=0 content=self"));
    EXPECT_EQ(frame->CurrentSourcePageType(), u"A");
    EXPECT_FALSE(frame->CanGoBack());
}

TEST_F(FrameTest, NavigationAskedForInsideCallbacksRunsAfterTheCurrentOne) {
    frame->Navigate(QStringLiteral("A"));
    RecordingPage::Hook() = [this](RecordingPage& page, const QString& callback) {
        // B receives "to" twice: first as a new page, then again when C goes back to it, also at
        // depth 1. By then C lies ahead, so the CanGoForward test stops B from asking for C again
        // and again.
        if (page.Type() == u"B" && callback == u"to" && page.Frame()->BackStackDepth() == 1 &&
            !page.Frame()->CanGoForward()) {
            // True means accepted, not finished: "B asked for C" is written before B is even asked
            // whether it may be left.
            EXPECT_TRUE(frame->Navigate(QStringLiteral("C"), QStringLiteral("later")));
            RecordingPage::Journal().append(QStringLiteral("B asked for C"));
        }
        if (page.Type() == u"C" && callback == u"to" && page.Frame()->BackStackDepth() == 2) {
            page.Frame()->GoBack();
        }
    };
    Take();
    // The outer call returns after the whole chain A, B, C, B has run, since the journal is
    // complete without running the scheduler. B was given no parameter, hence the two spaces after
    // New and Back.
    ASSERT_TRUE(frame->Navigate(QStringLiteral("B")));
    EXPECT_THAT(
        Take(),
        ElementsAre(u"A navigatingFrom New B depth=0 content=self", u"A from New B depth=1 content=other",
                    u"frame navigated B depth=1", u"B to New  depth=1 content=self", u"B asked for C",
                    u"B navigatingFrom New C depth=1 content=self", u"B from New C depth=2 content=other",
                    u"frame navigated C depth=2", u"C to New later depth=2 content=self",
                    u"C navigatingFrom Back B depth=2 content=self", u"C from Back B depth=1 content=other",
                    u"frame navigated B depth=1", u"B to Back  depth=1 content=self"));
    EXPECT_THAT(Types(frame->BackStack()), ElementsAre(u"A"));
    EXPECT_THAT(Types(frame->ForwardStack()), ElementsAre(u"C"));
}

TEST_F(FrameTest, FailuresReportAndLeaveTheFrameAsItWas) {
    // One type below is never registered, and two are registered with layouts that yield no usable
    // page. Each attempt returns false and raises navigationFailed with the type that was asked
    // for.
    registry.Register(QStringLiteral("Item"), Layout(QStringLiteral("NotAPage.qml")));
    registry.Register(QStringLiteral("Broken"), Layout(QStringLiteral("Broken.qml")));
    QStringList failures;
    QObject::connect(frame, &Frame::navigationFailed, frame,
                     [&](const NavigationFailedEventArgs* e) { failures.append(e->SourcePageType); });
    frame->Navigate(QStringLiteral("A"));
    auto* first = Current();

    EXPECT_FALSE(frame->Navigate(QStringLiteral("Unknown")));
    EXPECT_FALSE(frame->Navigate(QStringLiteral("Item")));
    EXPECT_FALSE(frame->Navigate(QStringLiteral("Broken")));
    EXPECT_THAT(failures, ElementsAre(u"Unknown", u"Item", u"Broken"));
    // The very same instance is still shown, and no back entry was added on the way.
    EXPECT_EQ(Current(), first);
    EXPECT_FALSE(frame->CanGoBack());
}

TEST_F(FrameTest, DisabledCacheCreatesAnInstancePerVisitAndDropsTheOldOne) {
    frame->Navigate(QStringLiteral("A"));
    auto* first = Current();
    // Counted while A is showing and compared with the count at the end, where a new A is showing;
    // an equal number means the pages left behind are gone.
    const int alive = RecordingPage::Alive();
    frame->Navigate(QStringLiteral("B"));
    frame->GoBack();
    EXPECT_NE(Current(), first);
    // The count is read after the scheduler has run, so pending removals are included.
    scheduler.RunPending();
    EXPECT_EQ(RecordingPage::Alive(), alive);  // A's first instance and B are gone, the new A lives
}

TEST_F(FrameTest, EnabledCacheReusesOneInstancePerTypeAndLoadsItAgain) {
    registry.Register(QStringLiteral("A"), Layout(QStringLiteral("RecordingPage.qml")),
                      NavigationCacheMode::Enabled);
    // No cache mode is given here, yet the same instance comes back below: for this type the
    // layout itself asks for caching.
    registry.Register(QStringLiteral("L"), Layout(QStringLiteral("CachedByLayout.qml")));
    frame->Navigate(QStringLiteral("A"));
    auto* a = Current();
    scheduler.RunPending();
    frame->Navigate(QStringLiteral("L"));
    auto* l = Current();
    frame->Navigate(QStringLiteral("B"));
    frame->GoBack();
    EXPECT_EQ(Current(), l);
    frame->GoBack();
    EXPECT_EQ(Current(), a);
    Take();
    // A was loaded before the frame moved on and has returned since, so it gets one unloaded and
    // one loaded line, although it is the same instance.
    scheduler.RunPending();
    // L came and went between two turns of the event loop, so it was never loaded.
    EXPECT_THAT(Take(), ElementsAre(u"A unloaded", u"A loaded"));
    // Reuse goes by type, not by history entry: a new navigation from A to A shows the same page
    // again.
    frame->Navigate(QStringLiteral("A"), QStringLiteral("again"));
    EXPECT_EQ(Current(), a);
    EXPECT_EQ(a->NavigationCacheMode(), NavigationCacheMode::Enabled);
}

TEST_F(FrameTest, EnabledPagesBeyondTheCacheSizeAreEvictedLeastRecentlyUsedFirst) {
    QStringList types;
    // One type more than the cache holds, so visiting them all forces exactly one eviction.
    for (int i = 0; i < Frame::kDefaultCacheSize + 1; ++i) {
        types.append(QStringLiteral("E%1").arg(i));
        registry.Register(types.last(), Layout(QStringLiteral("RecordingPage.qml")),
                          NavigationCacheMode::Enabled);
    }
    registry.Register(QStringLiteral("R"), Layout(QStringLiteral("RecordingPage.qml")),
                      NavigationCacheMode::Required);
    frame->Navigate(QStringLiteral("R"));
    auto* required = Current();
    QList<int> serials;
    for (const QString& type : types) {
        frame->Navigate(type);
        // Serials grow with each page made, which lets the test tell a reused page from a new one
        // without keeping pointers to pages that may be gone.
        serials.append(Current()->Serial());
    }
    scheduler.RunPending();
    // E1 has to be checked before E0: making E0 again overfills the cache once more, and E1 would
    // then be the oldest.
    frame->Navigate(QStringLiteral("E1"));  // the second visited is still cached
    EXPECT_EQ(Current()->Serial(), serials.at(1));
    frame->Navigate(QStringLiteral("E0"));  // the first visited was evicted by the eleventh
    EXPECT_GT(Current()->Serial(), serials.last());
    frame->Navigate(QStringLiteral("R"));  // required pages never count and never go
    // R was visited before all the E pages and would have been the first to go if it counted.
    EXPECT_EQ(Current(), required);
}

TEST_F(FrameTest, NavigationStateRoundTripsStacksAndTextParameters) {
    frame->Navigate(QStringLiteral("A"), QStringLiteral("1"));
    frame->Navigate(QStringLiteral("B"));
    frame->Navigate(QStringLiteral("C"), QStringLiteral(""));
    frame->Navigate(QStringLiteral("A"), QStringLiteral("4"));
    // Leaves A and B behind, C as current and A ahead, so both stacks and the current entry have
    // something to save. The parameters cover plain text, none at all and an empty string.
    frame->GoBack();
    const QString state = frame->GetNavigationState();
    ASSERT_FALSE(state.isNull());

    Frame restored(window->contentItem());
    restored.SetRegistry(&registry);
    Take();
    ASSERT_TRUE(restored.SetNavigationState(state));
    EXPECT_EQ(restored.BackStack(), frame->BackStack());
    EXPECT_EQ(restored.ForwardStack(), frame->ForwardStack());
    // A missing parameter and an empty one stay distinct through the saved text: B's is null, C's
    // is empty but not null.
    EXPECT_TRUE(restored.BackStack().at(1).Parameter.isNull());
    EXPECT_EQ(restored.CurrentEntry()->Parameter.toString(), u"");
    EXPECT_FALSE(restored.CurrentEntry()->Parameter.isNull());
    // Restoring builds the current page alone and tells it Refresh; the pages in the stacks are
    // not made.
    EXPECT_THAT(Take(), ElementsAre(u"C to Refresh  depth=2 content=self"));

    Frame quiet;
    quiet.SetRegistry(&registry);
    // With true as second argument the history is taken over but no page is made, so the content
    // stays null at depth 2.
    ASSERT_TRUE(quiet.SetNavigationState(state, true));
    EXPECT_EQ(quiet.Content(), nullptr);
    EXPECT_EQ(quiet.BackStackDepth(), 2);

    // Rejected text, whether it is no history at all or has an entry whose parameter is a number,
    // leaves the earlier history in place.
    EXPECT_FALSE(quiet.SetNavigationState(QStringLiteral("not a history")));
    EXPECT_FALSE(
        quiet.SetNavigationState(QStringLiteral(R"({"back":[["A",3]],"forward":[],"current":null})")));
    EXPECT_EQ(quiet.BackStackDepth(), 2);

    // A number cannot be written into the state. One such parameter makes the whole result a null
    // string, so callers must test for null before storing it.
    frame->Navigate(QStringLiteral("B"), 42);
    EXPECT_TRUE(frame->GetNavigationState().isNull());
}

TEST_F(FrameTest, ConsoleRegistryPicksTheConsoleLayout) {
    // True selects the console layouts. P has one and gets it; Q has none and falls back to its
    // general layout, whose object name is empty.
    platform::xaml::PageRegistry console(true);
    console.SetEngine(&engine);
    console.Register(QStringLiteral("P"), Layout(QStringLiteral("RecordingPage.qml")), std::nullopt,
                     Layout(QStringLiteral("ConsolePage.qml")));
    console.Register(QStringLiteral("Q"), Layout(QStringLiteral("RecordingPage.qml")));
    frame->SetRegistry(&console);
    frame->Navigate(QStringLiteral("P"));
    EXPECT_EQ(Current()->objectName(), u"console");
    frame->Navigate(QStringLiteral("Q"));
    EXPECT_EQ(Current()->objectName(), u"");
    // An unregistered type gives an empty URL rather than an error.
    EXPECT_EQ(registry.LayoutFor(QStringLiteral("Nope")), QUrl());
}

TEST_F(FrameTest, EditedStacksAndDirectContentRaiseNoNavigation) {
    frame->Navigate(QStringLiteral("A"));
    frame->Navigate(QStringLiteral("B"));
    frame->Navigate(QStringLiteral("C"));
    // With C showing, the back stack is A, B; index 1 is B, so a later GoBack goes straight to A.
    frame->RemoveBackStackEntry(1);
    EXPECT_THAT(Types(frame->BackStack()), ElementsAre(u"A"));
    Take();
    QQuickItem plain;
    // The page that is replaced hears nothing, but the frame still fits the new content to its own
    // size.
    frame->SetContent(&plain);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(frame->Content(), &plain);
    EXPECT_EQ(plain.size(), frame->size());
    frame->GoBack();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"A");
    // The frame lets go of content it did not make. The item is a local of this test, so it must
    // not stay attached or be deleted by the frame.
    EXPECT_EQ(plain.parentItem(), nullptr);
}

TEST_F(FrameTest, PageDataContextAndNamedElements) {
    frame->Navigate(QStringLiteral("A"));
    Take();
    Current()->SetDataContext(QStringLiteral("vm1"));
    // Setting an equal value is not a change: three calls leave two lines, the first with nothing
    // before the arrow because there was no context yet.
    Current()->SetDataContext(QStringLiteral("vm1"));
    Current()->SetDataContext(QStringLiteral("vm2"));
    EXPECT_THAT(Take(), ElementsAre(u"A dataContext ->vm1", u"A dataContext vm1->vm2"));
    ASSERT_NE(Current()->FindName(QStringLiteral("nested")), nullptr);
    EXPECT_EQ(Current()->FindName(QStringLiteral("absent")), nullptr);
}

}  // namespace
}  // namespace rewinda::testing
