/*
 * Drives the countdown control and the spinner on the fixture's manual clock and checks what they
 * show after exact amounts of time. Both are created from a small QML snippet, switched through
 * their C++ setters, and read back through their properties and the visual state they are in.
 * StateOf does the last part for both: the counter's states are looked up on its LayoutRoot
 * element, the spinner's on the spinner itself.
 */
#include <gtest/gtest.h>

#include "platform/xaml/VisualStateGroup.h"
#include "platform/xaml/VisualStateManager.h"
#include "uikit/controls/AutoplayCounter.h"
#include "uikit/controls/Spinner.h"
#include "uikit/fixture/UiKitQml.h"

using namespace std::chrono_literals;
using rewinda::platform::xaml::VisualStateManager;
using rewinda::testing::Named;
using rewinda::testing::UiKitQml;
using rewinda::uikit::AutoplayCounter;
using rewinda::uikit::Spinner;

namespace {

// Takes the current state of the first group with that name. A missing group gives a marker text
// instead of an empty one, so the failed comparison tells it apart from a group that has no state
// yet.
QString StateOf(QObject* element, const QString& group) {
    for (auto* g : VisualStateManager::GetVisualStateGroups(element)) {
        if (g->Name() == group) {
            return g->CurrentState();
        }
    }
    return QStringLiteral("<no group>");
}

class AutoplayCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        item = qml.Create(QStringLiteral("import Rewinda.UiKit\nAutoplayCounter {}"));
        ASSERT_TRUE(item);
        counter = qobject_cast<AutoplayCounter*>(item.get());
        layoutRoot = Named(item.get(), QStringLiteral("LayoutRoot"));
        ASSERT_NE(layoutRoot, nullptr);
    }
    QString Highlight() const { return StateOf(layoutRoot, QStringLiteral("HighlightStates")); }

    // Declared before item, so it is destroyed after the item it created.
    UiKitQml qml;
    std::unique_ptr<QQuickItem> item;
    // The same object as item, which keeps the ownership.
    AutoplayCounter* counter = nullptr;
    QObject* layoutRoot = nullptr;
};

}  // namespace

TEST_F(AutoplayCounterTest, CountsDownFromMaxCountAndEndsNotHighlighted) {
    counter->SetMaxCount(10);
    counter->SetIsActive(true);
    // Switching on writes no text. The first tick, a second later, does, and it is already one
    // down: 10 - 1 = 9.
    EXPECT_TRUE(counter->Text().isNull());
    qml.time.AdvanceBy(1s);
    EXPECT_EQ(counter->Text(), QStringLiteral("Playing in 9"));
    // In milliseconds: 10 counts of 1000 each.
    EXPECT_EQ(counter->HighlightDuration(), 10000);
    EXPECT_EQ(Highlight(), QStringLiteral("Highlighted"));
    qml.time.AdvanceBy(9s);
    EXPECT_EQ(counter->Text(), QStringLiteral("Playing in 0"));
    // Zero is a count that is shown for its own second. Ten ticks reach it at 10 s, and the
    // eleventh, at 11 s, ends the counting.
    EXPECT_TRUE(counter->IsCounting());
    qml.time.AdvanceBy(1s);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(Highlight(), QStringLiteral("NotHighlighted"));
    EXPECT_EQ(counter->Text(), QStringLiteral("Playing in 0"));
}

TEST_F(AutoplayCounterTest, NoCountMeansNothingCounts) {
    counter->SetIsActive(true);
    qml.time.AdvanceBy(3s);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_TRUE(counter->Text().isNull());
    EXPECT_EQ(Highlight(), QStringLiteral("NotHighlighted"));
    EXPECT_EQ(qml.time.PendingTimers(), 0u);
}

TEST_F(AutoplayCounterTest, NewMaxCountWhileCountingRestartsWithOneTimer) {
    counter->SetMaxCount(10);
    counter->SetIsActive(true);
    // Two ticks and half of a third. The restart drops that half, so the next tick comes a full
    // second after the new count is set and shows 5 - 1 = 4.
    qml.time.AdvanceBy(2500ms);
    counter->SetMaxCount(5);
    EXPECT_EQ(qml.time.PendingTimers(), 1u);
    qml.time.AdvanceBy(1s);
    EXPECT_EQ(counter->Text(), QStringLiteral("Playing in 4"));
    EXPECT_EQ(counter->HighlightDuration(), 5000);
    // Six ticks since the restart: five to reach 0 and one more to stop.
    qml.time.AdvanceBy(5s);
    EXPECT_FALSE(counter->IsCounting());
}

TEST_F(AutoplayCounterTest, TurningOffStopsAndResetsTheHighlight) {
    counter->SetMaxCount(3);
    counter->SetIsActive(true);
    qml.time.AdvanceBy(1s);
    counter->SetIsActive(false);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(Highlight(), QStringLiteral("NotHighlighted"));
    qml.time.AdvanceBy(5s);
    // Stopping leaves the last count in place, 3 - 1 = 2, and the five seconds since then have not
    // moved it.
    EXPECT_EQ(counter->Text(), QStringLiteral("Playing in 2"));
}

TEST(SpinnerTest, DelayedActivationSwitchedOffInTimeNeverShows) {
    UiKitQml qml;
    auto item = qml.Create(QStringLiteral("import Rewinda.UiKit\nSpinner { delay: 500 }"));
    ASSERT_TRUE(item);
    auto* spinner = qobject_cast<Spinner*>(item.get());
    QStringList seen;
    for (auto* group : VisualStateManager::GetVisualStateGroups(spinner)) {
        // Every change in each group is recorded, so an Active state that came and went between
        // two checks would still be found.
        QObject::connect(group, &rewinda::platform::xaml::VisualStateGroup::currentStateChanged,
                         [&](const QString&, const QString& now) { seen << now; });
    }
    spinner->SetIsActive(true);
    qml.time.AdvanceBy(300ms);
    spinner->SetIsActive(false);
    qml.time.AdvanceBy(1s);
    EXPECT_FALSE(seen.contains(QStringLiteral("Active")));
    EXPECT_EQ(StateOf(spinner, QStringLiteral("ActiveStates")), QStringLiteral("NotActive"));

    spinner->SetIsActive(true);
    // The second activation waits the full delay again: still hidden at 499 ms, shown at 499 + 1 =
    // 500.
    qml.time.AdvanceBy(499ms);
    EXPECT_EQ(StateOf(spinner, QStringLiteral("ActiveStates")), QStringLiteral("NotActive"));
    qml.time.AdvanceBy(1ms);
    EXPECT_EQ(StateOf(spinner, QStringLiteral("ActiveStates")), QStringLiteral("Active"));
}

TEST(SpinnerTest, NoDelayShowsAtOnceAndThemeSelectsItsState) {
    UiKitQml qml;
    auto item = qml.Create(QStringLiteral("import Rewinda.UiKit\nSpinner {}"));
    ASSERT_TRUE(item);
    auto* spinner = qobject_cast<Spinner*>(item.get());
    // No theme has been set yet, so dark is the default.
    EXPECT_EQ(StateOf(spinner, QStringLiteral("ThemeStates")), QStringLiteral("DarkTheme"));
    spinner->SetIsActive(true);
    EXPECT_EQ(StateOf(spinner, QStringLiteral("ActiveStates")), QStringLiteral("Active"));
    EXPECT_DOUBLE_EQ(spinner->opacity(), 1.0);
    spinner->SetTheme(Spinner::ApplicationTheme::Light);
    EXPECT_EQ(StateOf(spinner, QStringLiteral("ThemeStates")), QStringLiteral("LightTheme"));
}
