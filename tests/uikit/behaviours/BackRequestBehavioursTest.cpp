/*
 * Checks how back requests are answered by behaviours attached to an element. Back() raises a
 * request on the shared navigation manager, and its result tells whether a behaviour took it. On
 * the way a behaviour may look up the navigation service, its frame and the page shown there,
 * which can refuse to be left. The fixture therefore registers the service and fills the frame
 * before a behaviour is attached, and undoes both afterwards.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "data/foundation/IoC.h"
#include "platform/mvvm/RelayCommand.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "shell/navigation/INavigationService.h"
#include "support/FakeNavigationService.h"
#include "uikit/behaviours/back/DiaglogChildBackNavigationVisibilityStateTrigger.h"
#include "uikit/behaviours/back/NavigateBackOnRequestBehaviour.h"
#include "uikit/behaviours/back/NavigateLeftOnBackRequestBehaviour.h"
#include "uikit/behaviours/back/TriggerCommandOnNavigateBackRequestBehaviour.h"
#include "uikit/behaviours/back/TriggerCommandOrNavigateOnNavigateBackRequestBehaviour.h"
#include "uikit/fixture/UiKitQml.h"
#include "views/base/CoreView.h"

using rewinda::platform::xaml::Frame;
using rewinda::platform::xaml::SystemNavigationManager;
using rewinda::views::CoreView;
using namespace rewinda::uikit;

namespace {

// A frame showing a page base, reached through the navigation service, and a command that counts runs.
class BackRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        navigation->frame = &frame;
        rewinda::data::IoC::Register<rewinda::shell::INavigationService>(navigation);
        frame.SetContent(&page);
    }
    void TearDown() override {
        // The page is declared after the frame and is destroyed before it, so the frame lets go of
        // it while both still exist.
        frame.SetContent(nullptr);
        rewinda::data::IoC::Clear();
    }
    bool Back() { return SystemNavigationManager::GetForCurrentView()->RaiseBackRequested(); }

    rewinda::testing::UiKitQml qml;
    std::shared_ptr<rewinda::testing::FakeNavigationService> navigation =
        std::make_shared<rewinda::testing::FakeNavigationService>();
    Frame frame;
    CoreView page;
    QObject element;
    int runs = 0;
    QVariant lastParameter;
    rewinda::platform::mvvm::RelayCommand command{[this](const QVariant& p) {
        ++runs;
        lastParameter = p;
    }};
};

}  // namespace

TEST_F(BackRequestTest, CommandRunsUnlessThePageRefusesToGoBack) {
    TriggerCommandOnNavigateBackRequestBehaviour behaviour;
    // The command is set by property name and as a plain QObject pointer, the way a QML binding
    // would hand it over.
    behaviour.setProperty("command", QVariant::fromValue<QObject*>(&command));
    behaviour.Attach(&element);
    EXPECT_FALSE(Back());  // not enabled
    behaviour.setProperty("isEnabled", true);
    EXPECT_TRUE(Back());
    EXPECT_EQ(runs, 1);
    // A page that refuses keeps the command from running, and the request stays unhandled rather
    // than being swallowed.
    page.SetCanNavigateBack(false);
    EXPECT_FALSE(Back());
    EXPECT_EQ(runs, 1);
    frame.SetContent(nullptr);  // not a page base: the command runs
    EXPECT_TRUE(Back());
    EXPECT_EQ(runs, 2);
    // Detaching must end the subscription to the shared manager, or the still enabled command
    // would run again.
    behaviour.Detach();
    EXPECT_FALSE(Back());
}

TEST_F(BackRequestTest, CommandOrNavigate) {
    TriggerCommandOrNavigateOnNavigateBackRequestBehaviour behaviour;
    behaviour.Attach(&element);
    // With no command set, navigation is the one possible answer; disabling it leaves the request
    // unhandled.
    behaviour.setProperty("isDisableNavigation", true);
    EXPECT_FALSE(Back());
    behaviour.setProperty("isDisableNavigation", false);
    EXPECT_TRUE(Back());  // goes back; a frame with nothing behind stays put without failing
    behaviour.setProperty("command", QVariant::fromValue<QObject*>(&command));
    behaviour.setProperty("isEnabled", true);
    // An enabled command takes the place of navigation and is called with a parameter, whose
    // content is not examined here.
    EXPECT_TRUE(Back());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(lastParameter.isValid());
}

TEST_F(BackRequestTest, NavigateBackOnlyWhenEnabled) {
    NavigateBackOnRequestBehaviour behaviour;
    behaviour.Attach(&element);
    EXPECT_FALSE(Back());
    behaviour.setProperty("isEnabled", true);
    EXPECT_TRUE(Back());
}

TEST_F(BackRequestTest, NavigateLeftOnlyWithFocusInsideTheElement) {
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
Row {
    Item { id: left; objectName: "left"; width: 50; height: 50; activeFocusOnTab: true }
    Item {
        objectName: "panel"; width: 100; height: 50
        XYFocus.left: left
        NavigateLeftOnBackRequestBehaviour {}
        Item { objectName: "inside"; width: 50; height: 50; activeFocusOnTab: true }
    }
    Item { objectName: "outside"; width: 50; height: 50; activeFocusOnTab: true }
})"));
    ASSERT_TRUE(item);
    // Items can hold active focus only inside a window, so the row is placed in a real one.
    QQuickWindow window;
    item->setParentItem(window.contentItem());
    window.show();
    rewinda::platform::xaml::FocusManager::SetCurrentWindow(&window);
    rewinda::testing::Named<QQuickItem>(item.get(), QStringLiteral("outside"))->forceActiveFocus();
    // The focused item is a sibling of the panel, so the behaviour on the panel leaves the request
    // alone.
    EXPECT_FALSE(Back());
    rewinda::testing::Named<QQuickItem>(item.get(), QStringLiteral("inside"))->forceActiveFocus();
    EXPECT_TRUE(Back());
    // The left neighbour is set on the panel, not on the focused item inside it, so the behaviour
    // must have used its own element's setting.
    EXPECT_TRUE(rewinda::testing::Named<QQuickItem>(item.get(), QStringLiteral("left"))->hasActiveFocus());
    // The focus manager still points at this local window, and the window dies before the item
    // declared ahead of it. Both links are cut first.
    rewinda::platform::xaml::FocusManager::SetCurrentWindow(nullptr);
    item->setParentItem(nullptr);
}

TEST_F(BackRequestTest, VisibilityTriggerHoldsThePanelAndFreesBothPagesWhenItHides) {
    QQuickItem panel;
    DiaglogChildBackNavigationVisibilityStateTrigger trigger;
    trigger.SetTriggerElement(&panel);
    // Setting the same element again must not subscribe twice, or the one request below would be
    // reported two times.
    trigger.SetTriggerElement(&panel);
    int reports = 0;
    QObject::connect(&trigger, &DiaglogChildBackNavigationVisibilityStateTrigger::activeReported,
                     [&] { ++reports; });
    // The page refuses to go back, yet the trigger takes the request itself and becomes active.
    page.SetCanNavigateBack(false);
    EXPECT_TRUE(Back());
    EXPECT_TRUE(trigger.IsActive());
    EXPECT_EQ(reports, 1);  // one subscription, though set twice
    // Hiding the panel ends the active state, lets the page navigate back again and stops the
    // trigger from taking further requests.
    panel.setVisible(false);
    EXPECT_FALSE(trigger.IsActive());
    EXPECT_TRUE(page.CanNavigateBack());
    EXPECT_FALSE(Back());
}
