/*
 * Exercises the visual state triggers in a test window on virtual time. The usual pattern is to
 * construct a trigger, change what it watches (window width, device family, focus, scroll offset,
 * element size or a plain value) and read IsActive. Several tests depend on the order of these
 * steps, because a trigger may evaluate when it is configured or only when something changes. The
 * last test covers the state manager that translates indicator state names.
 */
#include <gtest/gtest.h>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/ScrollViewer.h"
#include "uikit/support/UiKitFixture.h"
#include "uikit/triggers/BoolTrigger.h"
#include "uikit/triggers/DeviceFamilyTrigger.h"
#include "uikit/triggers/FocusedStateTrigger.h"
#include "uikit/triggers/ResponsiveDesignTrigger.h"
#include "uikit/triggers/SelectorScrolledStateTrigger.h"
#include "uikit/triggers/TavioSizeStateTrigger.h"
#include "uikit/triggers/TouchStyleVisualStateManager.h"
#include "uikit/triggers/XboxDeviceFamilyTrigger.h"

namespace rewinda::uikit {
namespace {

using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using testing::DeviceFamilyScope;
using testing::kDesktop;
using testing::kXbox;

class TriggersTest : public testing::UiKitFixture {};

TEST_F(TriggersTest, WidthBandsAreHalfOpenAtTheirBreakPoints) {
    TavioHomeSub640StateTrigger sub640;
    TavioHome640ToMediumStateTrigger home640;
    TavioSmallSizeStateTrigger small;
    TavioMediumSizeStateTrigger medium;
    TavioLargeSizeStateTrigger large;
    struct Case {
        int width;
        bool sub640, home640, small, medium, large;
    };
    // The lower bound belongs to the band and the upper one does not: 1023 is still small, 1024 is
    // medium, 1366 is large. The two home triggers split the small band at 640, so two triggers
    // are active at each width below 1024.
    for (const Case& c :
         {Case{639, true, false, true, false, false}, Case{640, false, true, true, false, false},
          Case{1023, false, true, true, false, false}, Case{1024, false, false, false, true, false},
          Case{1365, false, false, false, true, false}, Case{1366, false, false, false, false, true},
          Case{1920, false, false, false, false, true}}) {
        // The triggers are made once, before the loop, so each verdict has to follow from the
        // resize.
        window->resize(c.width, 600);
        EXPECT_EQ(sub640.IsActive(), c.sub640) << c.width;
        EXPECT_EQ(home640.IsActive(), c.home640) << c.width;
        EXPECT_EQ(small.IsActive(), c.small) << c.width;
        EXPECT_EQ(medium.IsActive(), c.medium) << c.width;
        EXPECT_EQ(large.IsActive(), c.large) << c.width;
    }
}

TEST_F(TriggersTest, DisabledSizeTriggerIsInactiveAndReEvaluatesWhenEnabledAgain) {
    window->resize(1100, 600);
    TavioMediumSizeStateTrigger medium;
    EXPECT_TRUE(medium.IsActive());
    medium.SetIsEnabled(false);
    EXPECT_FALSE(medium.IsActive());
    // Width 1200 also lies in the medium band, yet a resize must not wake a disabled trigger.
    // Enabling it evaluates at once, without another resize.
    window->resize(1200, 600);
    EXPECT_FALSE(medium.IsActive());
    medium.SetIsEnabled(true);
    EXPECT_TRUE(medium.IsActive());
}

TEST_F(TriggersTest, SizeTriggersOnTheConsoleStayInactiveWhileTheWindowResizes) {
    // Declared before the triggers so that they are constructed under the console family; it is
    // also destroyed after them.
    DeviceFamilyScope xbox(kXbox);
    window->resize(1100, 600);
    TavioMediumSizeStateTrigger medium;
    TavioLargeSizeStateTrigger large;
    EXPECT_FALSE(medium.IsActive());
    // 1500 lies in the large band, so on the desktop this resize would activate the trigger.
    window->resize(1500, 600);
    EXPECT_FALSE(large.IsActive());
    // Without stored bounds an enabled-change evaluates with both bounds open.
    large.SetIsEnabled(false);
    large.SetIsEnabled(true);
    EXPECT_TRUE(large.IsActive());
}

TEST_F(TriggersTest, SizeTriggerGoneBeforeTheWindowResizesIsNotCalled) {
    auto trigger = std::make_unique<TavioSmallSizeStateTrigger>();
    trigger.reset();
    window->resize(500, 600);  // would crash on a dangling handler
    // There is no value to compare; the test passes by getting this far.
    SUCCEED();
}

TEST_F(TriggersTest, DeviceFamilyTriggers) {
    struct Case {
        QString family;
        bool whenNotXbox;
        bool expected;
    };
    // The expected value is true when exactly one of the two holds: the family is Xbox, or
    // whenNotXbox is set. Desktop with true gives true, Xbox with true gives false.
    for (const Case& c : {Case{kDesktop, false, false}, Case{kDesktop, true, true}, Case{kXbox, false, true},
                          Case{kXbox, true, false}}) {
        // The scope ends with each pass and restores the family, so the cases do not affect one
        // another.
        DeviceFamilyScope scope(c.family);
        XboxDeviceFamilyTrigger trigger;
        // Read before SetTriggerWhenNotXbox, to show that a new trigger is active on Xbox only.
        EXPECT_EQ(trigger.IsActive(), c.family == kXbox);
        trigger.SetTriggerWhenNotXbox(c.whenNotXbox);
        EXPECT_EQ(trigger.IsActive(), c.expected) << c.family.toStdString() << c.whenNotXbox;
    }
    DeviceFamilyScope xbox(kXbox);
    DeviceFamilyTrigger family;
    // Spelled in another case than kXbox on purpose: identifiers are compared without regard to
    // case.
    family.SetTargetDeviceFamily(QStringLiteral("windows.XBOX"));
    EXPECT_TRUE(family.IsActive());
    family.SetTargetDeviceFamily(kDesktop);
    EXPECT_FALSE(family.IsActive());
}

TEST_F(TriggersTest, FocusedStateTriggerFollowsFocusWithinItsElement) {
    QQuickItem* root = Load(QStringLiteral(R"(
        Item {
            width: 400; height: 300
            Item { objectName: "panel"; width: 200; height: 100
                Button { objectName: "inner"; text: "a" } }
            Button { objectName: "outside"; y: 200; text: "b" }
        })"));
    window->show();
    ASSERT_TRUE(FocusManager::Focus(Named(root, "inner"), FocusState::Keyboard));
    // Made after the focus has moved, so no focus change will inform it; SetSourceElement has to
    // look at the current focus itself.
    FocusedStateTrigger trigger;
    trigger.SetSourceElement(Named(root, "panel"));
    EXPECT_TRUE(trigger.IsActive());  // a child already held focus
    FocusManager::Focus(Named(root, "outside"), FocusState::Keyboard);
    EXPECT_FALSE(trigger.IsActive());
    FocusManager::Focus(Named(root, "inner"), FocusState::Keyboard);
    EXPECT_TRUE(trigger.IsActive());
    // The inner button still has the focus here, so it is the missing source that makes the
    // trigger inactive.
    trigger.SetSourceElement(nullptr);
    EXPECT_FALSE(trigger.IsActive());
}

TEST_F(TriggersTest, SelectorScrolledStateTriggerReportsOnlyWhenTheCriterionChanges) {
    QQuickItem* root = Load(QStringLiteral(R"(
        ListView { width: 200; height: 100; model: 50; delegate: Item { width: 200; height: 40 } })"));
    auto* viewer = platform::xaml::ScrollViewer::For(root);
    SelectorScrolledStateTrigger trigger;
    int reports = 0;
    // Connected before the source is set, because setting it already sends the first report.
    QObject::connect(&trigger, &SelectorScrolledStateTrigger::activeReported, [&] { ++reports; });
    trigger.SetSourceElement(root);
    EXPECT_TRUE(trigger.IsActive());
    EXPECT_EQ(reports, 1);
    struct Step {
        double offset;
        bool active;
        int reports;
    };
    // The trigger is active near the top: 19.5 still counts, 20 does not. A report comes only when
    // the verdict flips, so moving from 20 to 300 leaves the count at 2.
    for (const Step& s : {Step{19.5, true, 1}, Step{20, false, 2}, Step{300, false, 2}, Step{5, true, 3}}) {
        viewer->ChangeView(std::nullopt, s.offset);
        // Runs the work that the scroll may have posted before the verdict is read.
        scheduler.RunPending();
        EXPECT_EQ(trigger.IsActive(), s.active) << s.offset;
        EXPECT_EQ(reports, s.reports) << s.offset;
    }
    SelectorScrolledStateTrigger bottom;
    bottom.SetGapPlacement(SelectorScrolledStateTrigger::GapPlacement::Bottom);
    bottom.SetSourceElement(root);
    // The list stands at offset 5 from the last step, far from its end. The next scroll stops 10
    // short of the end, which is close enough.
    EXPECT_FALSE(bottom.IsActive());
    viewer->ChangeView(std::nullopt, viewer->ScrollableHeight() - 10);
    scheduler.RunPending();
    EXPECT_TRUE(bottom.IsActive());
}

TEST_F(TriggersTest, SelectorScrolledStateTriggerForTheConsoleOnlyNeverAttachesOnDesktop) {
    QQuickItem* root = Load(QStringLiteral(R"(ListView { width: 200; height: 100; model: 50
        delegate: Item { width: 200; height: 40 } })"));
    SelectorScrolledStateTrigger trigger;
    // Set before the source element, since setting the source is when the trigger would attach. No
    // device family is forced here, so the test relies on the process not running as Xbox by
    // default.
    trigger.SetIsXboxOnly(true);
    trigger.SetSourceElement(root);
    EXPECT_EQ(trigger.AttachedScrollViewer(), nullptr);
    // A trigger attached to a list at the top would be active, as the test above shows.
    EXPECT_FALSE(trigger.IsActive());
}

TEST_F(TriggersTest, BoolTriggerReverseAndLock) {
    BoolTrigger plain;
    EXPECT_FALSE(plain.IsActive());
    plain.SetIsActiveValue(true);  // the default: no change, nothing reported
    EXPECT_FALSE(plain.IsActive());
    // The value has to leave its default first; only then is setting it to true a change that gets
    // evaluated.
    plain.SetIsActiveValue(false);
    plain.SetIsActiveValue(true);
    EXPECT_TRUE(plain.IsActive());

    BoolTrigger reverse;
    reverse.SetIsReverse(true);
    reverse.SetIsActiveValue(false);
    EXPECT_TRUE(reverse.IsActive());
    // Once locked, the trigger keeps its last verdict. Without the lock, the value true would turn
    // a reversed trigger inactive.
    reverse.SetIsLocked(true);
    reverse.SetIsActiveValue(true);
    EXPECT_TRUE(reverse.IsActive());
}

TEST_F(TriggersTest, ResponsiveDesignTriggerComparesTheChosenDimension) {
    QQuickItem* root = Load(QStringLiteral(R"(
        Item { Item { objectName: "e"; width: 100; height: 50 } Item { objectName: "t"; width: 100; height: 80 } })"));
    ResponsiveDesignTrigger above;
    above.SetThresholdSourceElement(Named(root, "t"));
    above.SetResponsiveDesignElement(Named(root, "e"));
    ResponsiveDesignTrigger below;
    below.SetThresholdDirection(ResponsiveDesignTrigger::ResponsiveDirection::Below);
    below.SetThresholdSourceElement(Named(root, "t"));
    below.SetResponsiveDesignElement(Named(root, "e"));
    // The width is already 100, and setting the same value again signals no change. The detour
    // over 100.5 makes the step back to 100 a real change, so both triggers evaluate at equal
    // sizes. Equality counts as below, not above.
    Named(root, "e")->setWidth(100.5);
    Named(root, "e")->setWidth(100);  // equal sizes
    EXPECT_FALSE(above.IsActive());
    EXPECT_TRUE(below.IsActive());
    Named(root, "e")->setWidth(101);
    EXPECT_TRUE(above.IsActive());
    EXPECT_FALSE(below.IsActive());
    // The width of 101 is above the threshold's 100, but the height of 50 is below its 80. No size
    // changes at this point, so the new dimension is evaluated by an explicit call.
    below.SetDimension(ResponsiveDesignTrigger::ResponsiveDimension::Height);
    below.Evaluate();
    EXPECT_TRUE(below.IsActive());
}

TEST_F(TriggersTest, TouchStyleStatesMapMouseToTouchAndIgnoreOthers) {
    QQuickItem* root = Load(QStringLiteral(R"(
        Item { VisualStateGroup { objectName: "g"; states: [ State { name: "NoIndicator" },
               State { name: "TouchIndicator" }, State { name: "MouseIndicator" } ] } })"));
    // Found as a plain QObject and read through its property name, so the test needs no C++ type
    // for the group.
    auto* group = root->findChild<QObject*>(u"g"_qs);
    // A request for MouseIndicator ends in TouchIndicator, although the group has a state of the
    // requested name.
    EXPECT_TRUE(TouchStyleVisualStateManager::GoToStateCore(root, u"MouseIndicator"_qs, false));
    EXPECT_EQ(group->property("currentState").toString(), u"TouchIndicator"_qs);
    EXPECT_TRUE(TouchStyleVisualStateManager::GoToStateCore(root, u"NoIndicator"_qs, false));
    EXPECT_EQ(group->property("currentState").toString(), u"NoIndicator"_qs);
    // An unknown state still returns true but leaves the group where it was, so the return value
    // does not prove that a state changed.
    EXPECT_TRUE(TouchStyleVisualStateManager::GoToStateCore(root, u"Elsewhere"_qs, false));
    EXPECT_EQ(group->property("currentState").toString(), u"NoIndicator"_qs);
}

}  // namespace
}  // namespace rewinda::uikit
