/*
 * Exercises the behaviours that move focus or selection in lists, grids and buttons. Each test
 * loads a small layout into a real window, finds its controls and drives them through the focus
 * manager, the input manager or the behaviour itself, then reads back the selection, the scroll
 * offset or the focused element. Work that is spread over time runs on the fixture's scheduler,
 * which a test advances by hand.
 */
#include <gtest/gtest.h>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/ScrollViewer.h"
#include "shell/viewmodels/IContentWrapper.h"
#include "uikit/focus/IsSelectableWrapperBehaviour.h"
#include "uikit/focus/SetFocusAction.h"
#include "uikit/layout/GridVerticalPagingNavigationBehavior.h"
#include "uikit/layout/KeepSelectionInViewBehaviour.h"
#include "uikit/support/UiKitFixture.h"

namespace rewinda::uikit {
namespace {

using namespace std::chrono_literals;
using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using platform::xaml::InputManager;
using platform::xaml::ListViewBase;
using platform::xaml::ScrollViewer;
using platform::xaml::VirtualKey;

class FocusBehavioursTest : public testing::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        window->resize(800, 800);
        window->show();
    }
    // Presses and releases the button through the input manager, so whether a behaviour reacts
    // depends on where the focus is; HandleTrigger, called directly below, reports its outcome
    // instead.
    void Trigger(VirtualKey key) {
        InputManager::For(window.get())->InjectGamepadButton(key, true);
        InputManager::For(window.get())->InjectGamepadButton(key, false);
    }
};

// 4 columns of 100 x 100 cells in a grid 350 high: three and a half rows show.
const QString kGrid = QStringLiteral(R"(Item { width: 800; height: 800
    GridView { objectName: "grid"; width: 400; height: 350; cellWidth: 100; cellHeight: 100; model: %1
        delegate: Item { width: 100; height: 100 } GridVerticalPagingNavigationBehavior {} }
    Button { objectName: "outside"; y: 500; text: "x" } })");

TEST_F(FocusBehavioursTest, TriggersPageTheGridInWholeRows) {
    QQuickItem* root = Load(kGrid.arg(40));
    auto* grid = ListViewBase::For(Named(root, "grid"));
    ASSERT_TRUE(FocusManager::Focus(grid->View(), FocusState::Keyboard));
    grid->SetSelectedIndex(2);
    Settle();
    auto* behaviour = root->findChild<GridVerticalPagingNavigationBehavior*>();
    // 350 / 100 gives 3.5 visible rows and 400 / 100 gives 4 columns.
    EXPECT_EQ(behaviour->RowsAndColumns(), (std::pair<double, int>{3.5, 4}));
    Trigger(VirtualKey::GamepadRightTrigger);  // row 3 (index 14) is only half on screen: stop there
    // Three whole rows down, in the same column: 2 + 3 * 4 = 14.
    EXPECT_EQ(grid->SelectedIndex(), 14);
    Settle();
    EXPECT_DOUBLE_EQ(ScrollViewer::For(grid->View())->VerticalOffset(), 300);  // that row now on top

    grid->SetSelectedIndex(5);
    // Index 5 is row 1, column 1. A page up would pass the top, so the selection stops in row 0 of
    // the same column, and the result is true because it moved.
    EXPECT_TRUE(behaviour->HandleTrigger(VirtualKey::GamepadLeftTrigger));
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_FALSE(behaviour->HandleTrigger(VirtualKey::GamepadLeftTrigger));  // from 1 nothing moves
    EXPECT_EQ(grid->SelectedIndex(), 1);

    // Keys while focus is elsewhere are left alone.
    FocusManager::Focus(Named(root, "outside"), FocusState::Keyboard);
    Trigger(VirtualKey::GamepadRightTrigger);
    EXPECT_EQ(grid->SelectedIndex(), 1);
}

TEST_F(FocusBehavioursTest, ASingleItemGridIgnoresTheTriggers) {
    QQuickItem* root = Load(kGrid.arg(1));
    auto* grid = ListViewBase::For(Named(root, "grid"));
    grid->SetSelectedIndex(0);
    auto* behaviour = root->findChild<GridVerticalPagingNavigationBehavior*>();
    EXPECT_FALSE(behaviour->HandleTrigger(VirtualKey::GamepadRightTrigger));
    EXPECT_FALSE(behaviour->HandleTrigger(VirtualKey::GamepadLeftTrigger));
}

TEST_F(FocusBehavioursTest, SelectionIsKeptInViewNineteenTimesOverTheNextMoment) {
    QQuickItem* list = Load(QStringLiteral(R"(ListView { width: 100; height: 100; model: 50
        delegate: Item { width: 100; height: 50 } KeepSelectionInViewBehaviour {} })"));
    auto* viewer = ScrollViewer::For(list);
    auto* behaviour = list->findChild<KeepSelectionInViewBehaviour*>();
    ListViewBase::For(list)->SetSelectedIndex(20);
    for (int tick = 1; tick < KeepSelectionInViewBehaviour::kTicks; ++tick) {
        // Each round scrolls back to the top first, so every tick has to bring the item into view
        // anew.
        viewer->ChangeView(std::nullopt, 0);
        scheduler.AdvanceBy(10ms);
        // Item 20 spans 1000 to 1050 in a view 100 high, so it is fully visible from offset 1050 -
        // 100 = 950 on.
        EXPECT_GE(viewer->VerticalOffset(), 950) << tick;  // brought back into view
    }
    scheduler.AdvanceBy(10ms);
    EXPECT_FALSE(behaviour->IsKeeping());
    // Once the last tick has passed, scrolling away is left alone.
    viewer->ChangeView(std::nullopt, 0);
    scheduler.AdvanceBy(100ms);
    EXPECT_EQ(viewer->VerticalOffset(), 0);
}

// A list entry that is a QObject, so that it can be put in a model, and that hands out the content
// it shares.
class Wrapper : public QObject, public shell::IContentWrapper {
public:
    explicit Wrapper(std::shared_ptr<QObject> content) : _content(std::move(content)) {}
    std::shared_ptr<QObject> WrappedContent() const override { return _content; }

private:
    std::shared_ptr<QObject> _content;
};

TEST_F(FocusBehavioursTest, WrapperListSelectsItsFirstItemAndOpensClickedContent) {
    auto content = std::make_shared<QObject>();
    Wrapper wrapper(content);
    QList<std::shared_ptr<QObject>> opened;
    // The callback is static and captures a local list by reference, so the last line of the test
    // clears it before that list goes away.
    IsSelectableWrapperBehaviour::SetNavigate([&](std::shared_ptr<QObject> c) { opened << c; });
    QQuickItem* root = Load(QStringLiteral(R"(Item {
        ListView { objectName: "clicks"; width: 100; height: 100; delegate: Item { width: 100; height: 20 }
            IsSelectableWrapperBehaviour { navigateOnClick: true } }
        ListView { objectName: "plain"; x: 200; width: 100; height: 100; model: 3
            delegate: Item { width: 100; height: 20 } IsSelectableWrapperBehaviour {} } })"));
    // The second entry is a plain string: clicking it must open nothing, which leaves one opening
    // for two clicks.
    Named(root, "clicks")
        ->setProperty("model", QVariant::fromValue(QVariantList{QVariant::fromValue<QObject*>(&wrapper),
                                                                u"not a wrapper"_qs}));
    Settle();
    auto* clicks = ListViewBase::For(Named(root, "clicks"));
    clicks->raiseItemClick(0);
    clicks->raiseItemClick(1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], content);

    auto* plain = ListViewBase::For(Named(root, "plain"));
    EXPECT_FALSE(plain->IsItemClickEnabled());
    // Focus arriving in the list must leave its first item selected.
    ASSERT_TRUE(FocusManager::Focus(plain->View(), FocusState::Keyboard));
    EXPECT_EQ(plain->SelectedIndex(), 0);
    IsSelectableWrapperBehaviour::SetNavigate({});
}

TEST_F(FocusBehavioursTest, FocusOnLoadWhenEnabledAndByAction) {
    QQuickItem* root = Load(QStringLiteral(R"(Item {
        Button { objectName: "loaded"; text: "a"; SetFocusOnLoadBehavior {} }
        Button { objectName: "later"; y: 100; text: "b"; enabled: false; FocusWhenEnabledButtonBehaviour {} }
        Button { objectName: "target"; y: 200; text: "c" } })"));
    const auto focused = [&] { return FocusManager::GetFocusedElement(window.get()); };
    EXPECT_EQ(focused(), Named(root, "loaded"));
    // This button was loaded disabled, so its behaviour takes the focus only at this change.
    Named(root, "later")->setEnabled(true);
    EXPECT_EQ(focused(), Named(root, "later"));
    SetFocusAction action;
    action.Execute(nullptr, {});  // no target: nothing
    EXPECT_EQ(focused(), Named(root, "later"));
    action.setProperty("targetControl", QVariant::fromValue(Named(root, "target")));
    action.Execute(nullptr, {});
    EXPECT_EQ(focused(), Named(root, "target"));

    Named(root, "later")->setEnabled(false);
    EXPECT_EQ(focused(), Named(root, "target"));
    // With its behaviour detached, enabling the button no longer moves the focus, unlike the same
    // call above.
    Named(root, "later")->findChild<platform::xaml::Behavior*>()->Detach();
    Named(root, "later")->setEnabled(true);
    EXPECT_EQ(focused(), Named(root, "target"));
}

}  // namespace
}  // namespace rewinda::uikit
