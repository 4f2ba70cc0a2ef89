/*
 * Drives visual states by hand and by triggers, and checks what they do to a box on a page loaded
 * from QML. A test names a state, the manager finds the group that has it, and the group changes
 * the box's properties and signals the change. Timed transitions are awaited through the event
 * loop, while other changes are visible at once. A separate test attaches a behavior to an item
 * and follows its handlers through detaching and destruction.
 */
#include <gmock/gmock.h>

#include "TestTrigger.h"
#include "XamlTest.h"
#include "platform/xaml/Behavior.h"
#include "platform/xaml/Page.h"
#include "platform/xaml/VisualStateGroup.h"
#include "platform/xaml/VisualStateManager.h"
#include "support/EventLoop.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;
using ::testing::ElementsAre;

class VisualStateTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        // Ties the name to its layout, which must be done before the navigation below asks for it.
        registry.Register(QStringLiteral("States"), Layout(QStringLiteral("StatesPage.qml")));
        ASSERT_TRUE(frame->Navigate(QStringLiteral("States")));
        page = qobject_cast<Page*>(frame->Content());
        box = qobject_cast<QQuickItem*>(page->FindName(QStringLiteral("box")));
        layout = qobject_cast<VisualStateGroup*>(page->FindName(QStringLiteral("layout")));
        fade = qobject_cast<VisualStateGroup*>(page->FindName(QStringLiteral("fade")));
        ASSERT_TRUE(box && layout && fade);
    }
    // These all point into the page shown by the frame and are valid only while it lives.
    Page* page = nullptr;
    QQuickItem* box = nullptr;
    VisualStateGroup* layout = nullptr;
    VisualStateGroup* fade = nullptr;
};

TEST_F(VisualStateTest, GoToStateFindsTheGroupThatHasTheState) {
    EXPECT_EQ(VisualStateManager::GetVisualStateGroups(page), (QList<VisualStateGroup*>{layout, fade}));
    QStringList changes;
    QObject::connect(layout, &VisualStateGroup::currentStateChanged, layout,
                     [&](const QString& from, const QString& to) { changes.append(from + u'>' + to); });

    // False skips transitions, so the width can be read right after the call.
    EXPECT_TRUE(VisualStateManager::GoToState(page, QStringLiteral("Wide"), false));
    EXPECT_EQ(box->width(), 200);
    EXPECT_TRUE(VisualStateManager::GoToState(page, QStringLiteral("Narrow"), false));
    EXPECT_EQ(box->width(), 50);
    // Returns true because the state exists, but raises no change, so two entries are expected
    // below.
    EXPECT_TRUE(VisualStateManager::GoToState(page, QStringLiteral("Narrow"), false));  // already there
    EXPECT_FALSE(VisualStateManager::GoToState(page, QStringLiteral("Missing"), false));
    EXPECT_THAT(changes, ElementsAre(u">Wide", u"Wide>Narrow"));
    // Switching one group leaves the other without a state.
    EXPECT_EQ(fade->CurrentState(), u"");
    EXPECT_FALSE(VisualStateManager::GoToState(nullptr, QStringLiteral("Wide"), false));
}

TEST_F(VisualStateTest, TransitionsRunOnlyWhenAskedAndReportCompletion) {
    QStringList completed;
    QObject::connect(fade, &VisualStateGroup::transitionCompleted, fade,
                     [&](const QString& state) { completed.append(state); });

    ASSERT_TRUE(VisualStateManager::GoToState(page, QStringLiteral("Hidden"), false));
    EXPECT_EQ(box->opacity(), 0);
    EXPECT_FALSE(fade->IsTransitionRunning());
    // A change without a transition sends no completion, so don't wait for one in that case.
    EXPECT_TRUE(completed.isEmpty());

    ASSERT_TRUE(VisualStateManager::GoToState(page, QStringLiteral("Shown"), true));
    EXPECT_TRUE(fade->IsTransitionRunning());
    // The animation starts from opacity 0 and has not reached its end yet. The final value is
    // checked only after the completion signal.
    EXPECT_LT(box->opacity(), 1);
    ASSERT_TRUE(PumpUntil([&] { return !completed.isEmpty(); }));
    EXPECT_THAT(completed, ElementsAre(u"Shown"));
    EXPECT_EQ(box->opacity(), 1);
}

// Builds on the plain fixture because it shows a page of its own, not the States page.
TEST_F(XamlTest, StateTriggersSwitchTheirStateAndTheGroupFollows) {
    registry.Register(QStringLiteral("Triggers"), Layout(QStringLiteral("TriggerPage.qml")));
    ASSERT_TRUE(frame->Navigate(QStringLiteral("Triggers")));
    auto* page = qobject_cast<Page*>(frame->Content());
    auto* wide = qobject_cast<TestTrigger*>(page->FindName(QStringLiteral("wide")));
    auto* box = qobject_cast<QQuickItem*>(page->FindName(QStringLiteral("box")));
    auto* widthGroup = qobject_cast<VisualStateGroup*>(page->FindName(QStringLiteral("width")));
    auto* heightGroup = qobject_cast<VisualStateGroup*>(page->FindName(QStringLiteral("height")));
    ASSERT_TRUE(wide && box && widthGroup && heightGroup);

    EXPECT_EQ(heightGroup->CurrentState(), u"Tall");  // active while the layout loaded
    EXPECT_EQ(box->height(), 300);
    EXPECT_EQ(widthGroup->CurrentState(), u"");
    QStringList changes;
    QObject::connect(widthGroup, &VisualStateGroup::currentStateChanged, widthGroup,
                     [&](const QString& from, const QString& to) { changes.append(from + u'>' + to); });
    wide->Report(true);
    EXPECT_EQ(box->width(), 300);
    wide->Report(false);
    // With its only active trigger off, the group falls back to no state and the box returns to
    // width 10. The change is logged as "Wide>" with nothing after it.
    EXPECT_EQ(box->width(), 10);
    EXPECT_THAT(changes, ElementsAre(u">Wide", u"Wide>"));
}

// Writes down when it is attached, when the watched width changes and when it is detached.
class WidthWatcher : public Behavior {
public:
    QStringList log;

protected:
    void OnAttached() override {
        log.append(QStringLiteral("attached"));
        // Track hands the connection to the base class, which drops it on detach. An untracked one
        // would go on logging after Detach.
        Track(connect(qobject_cast<QQuickItem*>(AssociatedObject()), &QQuickItem::widthChanged, this,
                      [this] { log.append(QStringLiteral("width")); }));
    }
    void OnDetaching() override { log.append(QStringLiteral("detaching")); }
};

TEST(BehaviorTest, DetachRemovesEveryTrackedHandlerAndRunsWhenTheElementGoes) {
    // Declared outside the block so that it outlives the element and can record what happens when
    // that is destroyed.
    WidthWatcher behavior;
    {
        QQuickItem element;
        behavior.Attach(&element);
        // The setter signals only a real change, so each step uses a new width. 5 and 7 are
        // logged, while 6 is set when detached and must leave no entry.
        element.setWidth(5);
        behavior.Detach();
        element.setWidth(6);
        behavior.Attach(&element);
        element.setWidth(7);
    }
    // Leaving the block destroyed the element while it was still attached. That alone cleared the
    // pointer and produced the last "detaching" entry.
    EXPECT_EQ(behavior.AssociatedObject(), nullptr);
    EXPECT_THAT(behavior.log,
                ElementsAre(u"attached", u"width", u"detaching", u"attached", u"width", u"detaching"));
}

}  // namespace
}  // namespace rewinda::testing
