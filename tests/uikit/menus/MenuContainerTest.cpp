/*
 * Drives a multi-level menu container through real focus changes and injected gamepad input. Build
 * loads a QML scene with up to two menu columns, a content panel holding a list, and a button
 * outside the container. Tests then move focus or press B and read back the container's state and
 * the focused item's name. Object names tie the parts together: each column's buttons are named
 * after the column plus an index, so a name prefix tells which column holds the focus.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/XYFocus.h"
#include "uikit/menus/FocusTransitionManager.h"
#include "uikit/menus/MultiLevelMenuContainer.h"
#include "uikit/support/UiKitFixture.h"

namespace rewinda::uikit {
namespace {

using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using platform::xaml::InputManager;
using platform::xaml::SystemNavigationManager;
using platform::xaml::VirtualKey;

// A list of three buttons: a column the container links.
const QString kColumn = QStringLiteral(R"(ListView {
    objectName: "%1"; width: 200; height: 300; model: 3; currentIndex: 0
    delegate: Button { objectName: "%1_" + index; width: 200; height: 40; text: index } })");

// Every test needs Build to run first, because Focus looks names up under root.
class MenuContainerTest : public testing::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        window->resize(1200, 600);
        window->show();
    }
    // The extra text lands inside the container's braces ahead of the menus, so it must be
    // complete QML property lines ending in a newline. The result is null when loading fails,
    // which is why callers assert it before going on.
    MultiLevelMenuContainer* Build(int menus, const QString& extra = {}) {
        QString qml = QStringLiteral(
                          "Item { width: 1200; height: 600\n MultiLevelMenuContainer { objectName: "
                          "\"container\"; width: 1000; height: 600\n") +
                      extra;
        if (menus >= 1) {
            qml += QStringLiteral("menu1: ") + kColumn.arg(u"menu1"_qs) + QStringLiteral("\n");
        }
        if (menus >= 2) {
            qml += QStringLiteral("menu2: ") + kColumn.arg(u"menu2"_qs) + QStringLiteral("\n");
        }
        // The list sits inside a plain panel next to a rectangle, so the container has to search
        // the panel for its first control. The outside button at x 1100 lies beyond the
        // container's width of 1000.
        qml +=
            QStringLiteral("content: Item { objectName: \"panel\"; Rectangle { width: 10; height: 10 }\n") +
            kColumn.arg(u"list"_qs) +
            QStringLiteral(" }\n}\n Button { objectName: \"outside\"; x: 1100; text: \"x\" } }");
        root = Load(qml);
        return root ? Named<MultiLevelMenuContainer>(root, "container") : nullptr;
    }
    // A failed assertion here ends only this helper; the calling test carries on, with the failure
    // recorded.
    void Focus(const char* name) {
        ASSERT_TRUE(FocusManager::Focus(Named(root, name), FocusState::Keyboard)) << name;
    }
    QString Focused() {
        QQuickItem* item = FocusManager::GetFocusedElement(window.get());
        return item ? item->objectName() : QString();
    }
    void PressB() {
        InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadB, true);
        InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadB, false);
    }
    QQuickItem* root = nullptr;
};

TEST_F(MenuContainerTest, WithoutMenusThePanelsFirstControlIsTheContent) {
    MultiLevelMenuContainer* container = Build(0);
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->IsPreview());
    EXPECT_EQ(container->LocateContentControl(), Named(root, "list"));
    QStringList states;
    // Connected before the first focus change so that the move into the list is recorded too.
    QObject::connect(container->TransitionManager(), &FocusTransitionManager::visualStateChanged,
                     [&](const QString& s) { states << s; });
    Focus("list_1");
    EXPECT_TRUE(container->IsView());
    Focus("outside");
    EXPECT_TRUE(container->IsPreview());
    // Focus passes through the list's own focus scope on the way, so a state may repeat.
    states.erase(std::unique(states.begin(), states.end()), states.end());
    // Only neighbouring repeats were collapsed, so a state that came back later, such as View0
    // after Preview, would still fail this comparison.
    EXPECT_EQ(states, (QStringList{u"View0"_qs, u"Preview"_qs}));
}

TEST_F(MenuContainerTest, BStepsOneColumnLeftAndTheBackRequestOnlyWhenItMovesFocus) {
    MultiLevelMenuContainer* container = Build(2);
    ASSERT_TRUE(container);
    Focus("list_0");
    EXPECT_TRUE(container->IsView());
    // The first B goes from the list to menu2, the second from menu2 to menu1.
    PressB();
    EXPECT_TRUE(Focused().startsWith(u"menu2"_qs)) << Focused().toStdString();
    EXPECT_TRUE(container->IsPick());
    PressB();
    EXPECT_TRUE(Focused().startsWith(u"menu1"_qs)) << Focused().toStdString();
    PressB();  // no column left of Menu1
    EXPECT_TRUE(Focused().startsWith(u"menu1"_qs));

    Focus("menu2_1");
    // The return value says whether the request was handled. From menu2 it moves focus and gives
    // true; from menu1 there is no column to the left, so it gives false.
    EXPECT_TRUE(SystemNavigationManager::GetForCurrentView()->RaiseBackRequested());
    EXPECT_TRUE(Focused().startsWith(u"menu1"_qs));
    EXPECT_FALSE(SystemNavigationManager::GetForCurrentView()->RaiseBackRequested());

    // Menu2 has no out-of-scope state: leaving the container from it keeps PickLevel2.
    Focus("menu2_0");
    Focus("outside");
    EXPECT_TRUE(container->IsPick());
    EXPECT_FALSE(container->IsPreview());
}

TEST_F(MenuContainerTest, ViewOnlyContainerBuildsNoManagerAndMenusSetVisibility) {
    MultiLevelMenuContainer* container = Build(1, QStringLiteral("isView: true\n"));
    ASSERT_TRUE(container);
    // With isView set in QML the container has no transition manager, yet it can still work out
    // its state. The number follows the menus: View1 with one menu here, View0 in the test without
    // menus.
    EXPECT_EQ(container->TransitionManager(), nullptr);
    EXPECT_EQ(container->DetermineMainViewState(), u"View1"_qs);
    EXPECT_EQ(container->Menu1Visibility(), platform::xaml::Visibility::Visible);
    EXPECT_EQ(container->Menu2Visibility(), platform::xaml::Visibility::Collapsed);
}

TEST_F(MenuContainerTest, ClosedManagerChangesNothingAndWithoutXYSupportBDoesNotMove) {
    MultiLevelMenuContainer* container = Build(2);
    ASSERT_TRUE(container);
    FocusTransitionManager* manager = container->TransitionManager();
    manager->Close();
    // Closing a second time must be harmless.
    manager->Close();
    // Closing also removes the link from the list to the column on its left, and later focus
    // changes no longer move the container out of Preview.
    EXPECT_EQ(platform::xaml::XYFocus::TargetOf(Named(root, "list"),
                                                platform::xaml::FocusNavigationDirection::Left),
              nullptr);
    Focus("list_0");
    EXPECT_TRUE(container->IsPreview());

    FocusTransitionManager::SetSupportXYFocusNavigation(false);
    // Taking the content out and putting it back makes the container set up its navigation while
    // the switch is off. The switch is static, so it is turned on again before the next check and
    // does not leak into other tests. B must stay without effect although the switch is on by the
    // time it is pressed.
    container->SetContent(nullptr);
    container->SetContent(Named(root, "panel"));
    FocusTransitionManager::SetSupportXYFocusNavigation(true);
    Focus("list_1");
    PressB();
    EXPECT_EQ(Focused(), u"list_1"_qs);
}

TEST(NavigationDescriptorTest, RejectsAMissingSourceAndBlankStates) {
    QQuickItem item;
    EXPECT_THROW(NavigationDescriptor(nullptr), data::ArgumentNullException);
    EXPECT_THROW(NavigationDescriptor(&item, u""_qs), data::ArgumentException);
    // A state made only of spaces is rejected, while a null QString, as in the next check, passes
    // as a state that was not given.
    EXPECT_THROW(NavigationDescriptor(&item, u"View0"_qs, u"  "_qs), data::ArgumentException);
    EXPECT_NO_THROW(NavigationDescriptor(&item, QString(), u"Preview"_qs));
    EXPECT_THROW(FocusTransitionManager(nullptr, std::vector<NavigationDescriptor>{}),
                 data::ArgumentNullException);
    EXPECT_THROW(FocusTransitionManager(&item, std::nullopt), data::ArgumentNullException);
}

}  // namespace
}  // namespace rewinda::uikit
