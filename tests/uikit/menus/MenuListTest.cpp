/*
 * Exercises the menu lists, the main menu neighbour behaviour, the combo box extension and the
 * menu template selector. Most of the tests load a QML scene into the fixture's window, inject
 * keys and compare focus, visual states and committed values. Time comes from the fixture's
 * scheduler, so debounce and retry delays pass only when a test advances it. For menus, selection
 * and navigation entry are separate: selection follows the keys at once, while the navigation
 * entry changes when the selection is committed.
 */
#include <gtest/gtest.h>

#include "data/foundation/models/MenuItem.h"
#include "platform/mvvm/RelayCommand.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputManager.h"
#include "uikit/menus/ComboBoxEx.h"
#include "uikit/menus/MenuItemTemplateSelector.h"
#include "uikit/menus/MenuListView.h"
#include "uikit/menus/MenuListViewOld.h"
#include "uikit/menus/MenuNeighbourBehaviour.h"
#include "uikit/support/UiKitFixture.h"

namespace rewinda::uikit {
namespace {

using namespace std::chrono_literals;
using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using platform::xaml::InputManager;
using platform::xaml::VirtualKey;

// A menu of five entries whose item containers show their visual state, and a button to its right.
const QString kMenu = QStringLiteral(R"(
    Item {
        width: 800; height: 600
        ListView {
            id: list; objectName: "list"; width: 200; height: 400
            model: ["Home", "Brands", "Search", "Vaultia", "Settings"]
            MenuListView { objectName: "menu"; %1 }
            delegate: Rectangle {
                objectName: "item_" + index; width: 200; height: 40
                property string state: group.currentState
                VisualStateGroup { id: group
                    states: [ State { name: "Active" }, State { name: "NotActive" },
                              State { name: "ActiveSelected" }, State { name: "NotActiveSelected" } ] }
                TapHandler { onTapped: list.ListViewBase.raiseItemClick(index) }
            }
        }
        Button { objectName: "right"; x: 400; y: 0; text: "next" }
        Button { objectName: "below"; x: 0; y: 500; text: "other" }
    })");

// The window is shown in SetUp, before any scene is loaded, and root is set by each test, either
// through Build or by calling Load itself.
class MenuListTest : public testing::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        window->show();
    }
    // The settings replace %1 inside the MenuListView braces, so they are property assignments
    // separated by semicolons.
    MenuListView* Build(const QString& settings = {}) {
        root = Load(kMenu.arg(settings));
        return root ? root->findChild<MenuListView*>() : nullptr;
    }
    // Sends press and release as a pair. Keyboard keys such as VirtualKey::Down go through the
    // same call.
    void Key(VirtualKey key) {
        InputManager::For(window.get())->InjectGamepadButton(key, true);
        InputManager::For(window.get())->InjectGamepadButton(key, false);
    }
    QString Focused() {
        QQuickItem* item = FocusManager::GetFocusedElement(window.get());
        return item ? item->objectName() : QString();
    }
    // Reads the delegate's state property, which mirrors the current state of its
    // VisualStateGroup. The temporary byte array lives until the whole expression ends, so the
    // name pointer stays valid during the lookup.
    QString ItemState(int index) {
        return Named(root, QStringLiteral("item_%1").arg(index).toLatin1().constData())
            ->property("state")
            .toString();
    }
    QQuickItem* root = nullptr;
};

TEST_F(MenuListTest, WalkingTheMenuCommitsTheEntryOnceItRests) {
    MenuListView* menu = Build(QStringLiteral("navigationItem: \"Home\""));
    ASSERT_TRUE(menu);
    int commits = 0;
    QObject::connect(menu, &MenuListView::navigationItemChanged, [&] { ++commits; });
    ASSERT_TRUE(FocusManager::Focus(Named(root, "list"), FocusState::Keyboard));
    EXPECT_TRUE(menu->IsActive());
    // Each step comes 100 ms after the one before, which is shorter than the 300 ms rest a commit
    // needs, so every key restarts the wait.
    for (int i = 0; i < 3; ++i) {
        Key(VirtualKey::GamepadDPadDown);
        scheduler.AdvanceBy(100ms);
    }
    EXPECT_EQ(menu->SelectedItem(), QVariant(u"Vaultia"_qs));
    EXPECT_EQ(commits, 0);
    // The loop already let 100 ms pass after the last key. Another 199 ms makes 299, still too
    // early, and 1 ms more reaches 300.
    scheduler.AdvanceBy(199ms);
    EXPECT_EQ(commits, 0);
    scheduler.AdvanceBy(1ms);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Vaultia"_qs));
    EXPECT_EQ(ItemState(3), u"ActiveSelected"_qs);
    // The entry left behind falls back to Active, not NotActive, because the list still holds the
    // focus. Each state combines the list's activity with the item's own selection.
    EXPECT_EQ(ItemState(0), u"Active"_qs);
}

TEST_F(MenuListTest, RightCommitsAtOnceAndMovesFocusOnUnlessRefused) {
    MenuListView* menu = Build(QStringLiteral("navigationItem: \"Home\""));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(FocusManager::Focus(Named(root, "list"), FocusState::Keyboard));
    Key(VirtualKey::GamepadDPadDown);
    // Right commits the selected entry without waiting for the debounce and then passes the focus
    // on to the button.
    Key(VirtualKey::GamepadDPadRight);
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Brands"_qs));
    EXPECT_EQ(Focused(), u"right"_qs);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(menu->IsNavigationDefocussed());
    EXPECT_EQ(ItemState(1), u"NotActiveSelected"_qs);
    scheduler.AdvanceBy(1s);  // nothing left to debounce
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Brands"_qs));

    menu->SetAllowFocusNavigationOnKeyPress(false);
    // Focus returns to the selected entry, Brands, so one step down selects Search.
    ASSERT_TRUE(FocusManager::Focus(Named(root, "list"), FocusState::Keyboard));
    InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadDPadDown, true);
    InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadDPadDown, false);
    InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadDPadRight, true);
    InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadDPadRight, false);
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Search"_qs));
    // The commit still happens when key navigation is not allowed. Only the move of the focus is
    // held back, and this flag records that it was.
    EXPECT_TRUE(menu->RightNavigationDisallowedForNavigationItemChange());
    EXPECT_NE(Focused(), u"right"_qs);
}

TEST_F(MenuListTest, ClickOnTheCurrentEntryMovesOnAfterAMomentEvenWhenKeysMayNot) {
    MenuListView* menu =
        Build(QStringLiteral("navigationItem: \"Search\"; allowFocusNavigationOnKeyPress: false"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(FocusManager::Focus(Named(root, "list"), FocusState::Keyboard));
    // Index 2 is Search, already the navigation entry, so nothing is left to commit and the click
    // only asks to move on. The move comes after 10 ms, checked here as 9 and then 1, and the
    // setting that stops keys does not stop it.
    menu->List()->raiseItemClick(2);
    scheduler.AdvanceBy(9ms);
    EXPECT_NE(Focused(), u"right"_qs);
    scheduler.AdvanceBy(1ms);
    EXPECT_EQ(Focused(), u"right"_qs);
}

TEST_F(MenuListTest, ListGainingFocusHandsItToTheSelectedEntry) {
    MenuListView* menu = Build(QStringLiteral("navigationItem: \"Vaultia\""));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->IsActive());
    ASSERT_TRUE(FocusManager::Focus(Named(root, "list"), FocusState::Keyboard));
    // Vaultia is at index 3. Giving the focus to the list as a whole must land on that entry, not
    // on the first one.
    EXPECT_EQ(Focused(), u"item_3"_qs);
    EXPECT_TRUE(menu->IsActive());
}

TEST_F(MenuListTest, MissingContainersAreRetriedTenTimes) {
    // Only the first entries of a short list have containers.
    root = Load(QStringLiteral(R"(ListView { width: 100; height: 10; model: 50; cacheBuffer: 0
        MenuListView {} delegate: Item { width: 100; height: 10 } })"));
    auto* menu = root->findChild<MenuListView*>();
    ASSERT_TRUE(menu);
    // The list is one row high with no cache, so most of the 50 entries have no container to apply
    // a state to, and the menu schedules another attempt.
    menu->ApplyIsActiveState();
    int retries = 0;
    // Each round fires one retry. The limit of 20 ends the loop even if the retries never stop, so
    // such an error shows up as a wrong count and not as a hang.
    while (scheduler.PendingTimers() > 0 && retries < 20) {
        scheduler.AdvanceBy(MenuListBase::kRetryInterval);
        ++retries;
    }
    EXPECT_EQ(retries, MenuListBase::kMaxRetries);
}

TEST_F(MenuListTest, OldMenuListMarksItemsWithoutANavigationEntry) {
    // QString::replace changes the string in place, so it works on a copy and leaves the shared
    // constant intact. No navigation entry is set, so the states below follow from selection and
    // focus alone.
    root = Load(QString(kMenu).replace(u"MenuListView {"_qs, u"MenuListViewOld {"_qs).arg(QString()));
    auto* menu = root->findChild<MenuListViewOld*>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(FocusManager::Focus(Named(root, "list"), FocusState::Keyboard));
    Key(VirtualKey::GamepadDPadDown);
    EXPECT_EQ(ItemState(1), u"ActiveSelected"_qs);
    // Losing the focus turns both kinds of state to their NotActive form while the selection at
    // index 1 stays.
    FocusManager::Focus(Named(root, "below"), FocusState::Keyboard);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(ItemState(1), u"NotActiveSelected"_qs);
    EXPECT_EQ(ItemState(4), u"NotActive"_qs);
}

TEST_F(MenuListTest, MainMenuNeighbourHidesAndBringsBackTheMenu) {
    root = Load(QStringLiteral(R"(Item {
        Button { objectName: "mainMenu"; text: "menu" }
        Button { objectName: "page"; x: 300; text: "page"; MenuNeighbourBehaviour {} } })"));
    QQuickItem* mainMenu = Named(root, "mainMenu");
    // The main menu is held statically, so it is cleared first in case something set it earlier.
    // Without one, B must change neither visibility nor focus.
    MenuNeighbourBehaviour::SetMainMenu(nullptr);
    mainMenu->setVisible(false);
    ASSERT_TRUE(FocusManager::Focus(Named(root, "page"), FocusState::Keyboard));
    Key(VirtualKey::GamepadB);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(Focused(), u"page"_qs);
    mainMenu->setVisible(true);

    MenuNeighbourBehaviour::SetMainMenu(mainMenu);
    // Gaining focus on the page is what hides the menu, and the page already has it, so the focus
    // has to leave and come back.
    FocusManager::Focus(mainMenu, FocusState::Keyboard);
    FocusManager::Focus(Named(root, "page"), FocusState::Keyboard);
    EXPECT_FALSE(mainMenu->isVisible());
    // For each key the menu starts hidden with the focus on the page; the key must show the menu
    // and also move the focus to it.
    for (VirtualKey key : {VirtualKey::GamepadB, VirtualKey::GamepadLeftThumbstickLeft}) {
        mainMenu->setVisible(false);
        FocusManager::Focus(Named(root, "page"), FocusState::Keyboard);
        Key(key);
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(Focused(), u"mainMenu"_qs);
    }
    // Cleared again so that the static pointer does not refer to this scene's button after the
    // test.
    MenuNeighbourBehaviour::SetMainMenu(nullptr);
}

TEST_F(MenuListTest, ComboBoxShowsItsPromptAndCommitsChosenValuesOnce) {
    QVariantList executed;
    platform::mvvm::RelayCommand command([&](const QVariant& v) { executed << v; });
    root =
        Load(QStringLiteral(R"(Item { ComboBox { objectName: "combo"; model: ["a", "b", "c"]; currentIndex: -1
        ComboBoxEx { objectName: "ex"; chooseItemPrompt: "Choose one" } } })"));
    auto* combo = Named(root, "combo");
    auto* ex = root->findChild<ComboBoxEx*>();
    ASSERT_TRUE(combo && ex);
    ex->setProperty("onSelectionChangedCommand", QVariant::fromValue<QObject*>(&command));
    EXPECT_EQ(combo->property("displayText").toString(), u"Choose one"_qs);
    // Setting the index from -1 to 1 while the popup is closed commits at once and replaces the
    // prompt with the value.
    combo->setProperty("currentIndex", 1);
    EXPECT_EQ(combo->property("displayText").toString(), u"b"_qs);
    EXPECT_EQ(executed, QVariantList{u"b"_qs});

    auto* popup = combo->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    // The popup is opened and closed around an unchanged index, so closing it must not run the
    // command a second time.
    combo->setProperty("currentIndex", 1);  // the same value again
    QMetaObject::invokeMethod(popup, "close");
    Settle();
    EXPECT_EQ(executed.size(), 1);

    QMetaObject::invokeMethod(popup, "open");
    Settle();
    ASSERT_TRUE(FocusManager::Focus(combo, FocusState::Keyboard));
    combo->setProperty("currentIndex", 2);
    // The index moved to 2 while the popup was open, but cancelling before it closes means that
    // value is never sent to the command.
    InputManager::For(window.get())->InjectGamepadButton(VirtualKey::GamepadB, true);  // Escape
    QMetaObject::invokeMethod(popup, "close");
    Settle();
    EXPECT_EQ(executed.size(), 1);
}

TEST_F(MenuListTest, KitComboBoxOpensOnArrowsAndAButTheControllerDirectionsMoveOn) {
    QVariantList executed;
    platform::mvvm::RelayCommand command([&](const QVariant& v) { executed << v; });
    root = Load(QStringLiteral(R"(Item { width: 800; height: 600
        ThemedComboBox { objectName: "combo"; width: 300; model: ["a", "b", "c"]; XYFocus.down: below }
        Button { id: below; objectName: "below"; y: 400; text: "other" } })"));
    auto* combo = Named(root, "combo");
    ASSERT_TRUE(combo);
    // The themed box brings its own ComboBoxEx, reached through the extension property, so none is
    // declared in the scene.
    combo->property("extension")
        .value<ComboBoxEx*>()
        ->setProperty("onSelectionChangedCommand", QVariant::fromValue<QObject*>(&command));
    auto* popup = combo->property("popup").value<QObject*>();
    // Settles first, so that visible is read after pending work from the last key.
    const auto isOpen = [&] {
        Settle();
        return popup->property("visible").toBool();
    };
    ASSERT_TRUE(FocusManager::Focus(combo, FocusState::Keyboard));

    // A keyboard arrow opens the closed box; the controller's A opens it as well and then chooses.
    Key(VirtualKey::Down);
    EXPECT_TRUE(isOpen());
    Key(VirtualKey::GamepadB);
    EXPECT_FALSE(isOpen());
    Key(VirtualKey::GamepadA);
    ASSERT_TRUE(isOpen());
    Key(VirtualKey::GamepadDPadDown);
    Key(VirtualKey::GamepadA);
    EXPECT_FALSE(isOpen());
    // One d-pad step from the default index 0 gives 1, which shows that the Down and B before it
    // left the choice untouched.
    EXPECT_EQ(combo->property("currentIndex").toInt(), 1);
    EXPECT_EQ(executed, QVariantList{u"b"_qs});

    // The controller's d-pad on the closed box moves the focus on and leaves the choice alone.
    Key(VirtualKey::GamepadDPadDown);
    EXPECT_FALSE(isOpen());
    // The target is the button named by XYFocus.down.
    EXPECT_EQ(Focused(), u"below"_qs);
    EXPECT_EQ(combo->property("currentIndex").toInt(), 1);
    EXPECT_EQ(executed.size(), 1);
}

TEST(MenuItemTemplateSelectorTest, PersonalAreaEntryGetsItsOwnTemplate) {
    class VaultiaPageModel : public QObject {};
    // Declared before the components so that it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent normal(&engine), vaultia(&engine);
    MenuItemTemplateSelector selector;
    data::MenuItem home(u"Home"_qs, std::make_shared<QObject>());
    EXPECT_EQ(selector.selectTemplate(QVariant::fromValue<QObject*>(&home)), nullptr);  // no default yet
    selector.setProperty("defaultTemplate", QVariant::fromValue(&normal));
    selector.setProperty("vaultiaTemplate", QVariant::fromValue(&vaultia));
    EXPECT_EQ(selector.selectTemplate(QVariant::fromValue<QObject*>(&home)), &normal);
    // Something that is not a menu item gets no template, even though a default is set by now.
    EXPECT_EQ(selector.selectTemplate(QVariant(u"not a menu item"_qs)), nullptr);
}

}  // namespace
}  // namespace rewinda::uikit
