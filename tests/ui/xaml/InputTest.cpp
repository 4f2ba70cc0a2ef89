/*
 * Sends key presses, mouse clicks and injected controller buttons into a real window and checks
 * who hears of them, in what order and with which key. InputTest hangs listeners on a chain of
 * nested items, on the window's InputManager and on the back-request event, and they append to one
 * shared log. An ordinary press shows up there as a window entry, then as entries from the focused
 * item upwards, and a back key that nobody handled ends with a back entry. ButtonInputTest instead
 * reads click counters kept in QML. Both fixtures activate the window first, because the tests
 * depend on a focused item.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include "XamlTest.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/KeyMapping.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/XYFocus.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;
using ::testing::ElementsAre;

// Turns the enum value into its enumerator name, so log entries read as "Enter" or "GamepadB". A
// value without an enumerator gives an empty string, since valueToKey returns null for it.
QString KeyName(VirtualKey key) {
    return QString::fromLatin1(QMetaEnum::fromType<VirtualKey>().valueToKey(int(key)));
}

// grandparent > parent > child (focused), plus a sibling tile to the right of parent.
class InputTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        grandparent = Make(window->contentItem(), QRectF(0, 0, 400, 300), false);
        parent = Make(grandparent, QRectF(0, 0, 200, 100), false);
        child = Make(parent, QRectF(0, 0, 100, 50), true);
        sibling = Make(grandparent, QRectF(250, 0, 100, 50), true);
        input = InputManager::For(window.get());
        // The tests expect plain keyboard keys unless they say otherwise. With the console
        // keyboard on, Enter would arrive as GamepadA and F3 as GamepadX.
        input->SetConsoleKeyboard(false);
        FocusManager::SetCurrentWindow(window.get());
        window->show();
        // Items get active focus only in an active window, so the wait has to succeed before child
        // is focused.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(FocusManager::Focus(child, FocusState::Programmatic));
        for (auto [item, name] :
             {std::pair{grandparent, "grandparent"}, {parent, "parent"}, {child, "child"}}) {
            QObject::connect(
                RoutedEvents::For(item), &RoutedEvents::keyDown, item,
                [this, name = QString::fromLatin1(name)](KeyRoutedEventArgs* e) {
                    // The first name is the key the element acts on and the second is the key that
                    // was really pressed. The B button therefore logs as "child Escape/GamepadB".
                    log.append(
                        QStringLiteral("%1 %2/%3").arg(name, KeyName(e->Key()), KeyName(e->OriginalKey())));
                    // Compares the mapped key, not the original one. While handler is empty it
                    // equals none of the names, so by default every press runs through the whole
                    // chain.
                    if (name == handler && e->Key() == handledKey) {
                        e->SetHandled(true);
                    }
                });
        }
        // Logs the key as the window level sees it, before any mapping for elements: GamepadB is
        // still GamepadB here, while the items get Escape.
        QObject::connect(input, &InputManager::keyDown, input, [this](KeyRoutedEventArgs* e) {
            log.append(QStringLiteral("window %1").arg(KeyName(e->Key())));
        });
        // No context object is given, so this connection does not end with the fixture. The handle
        // is kept because the lambda holds this, and TearDown has to cut it before the fixture
        // goes away.
        backConnection = QObject::connect(
            SystemNavigationManager::GetForCurrentView(), &SystemNavigationManager::backRequested,
            [this](BackRequestedEventArgs*) { log.append(QStringLiteral("back")); });
    }
    void TearDown() override {
        QObject::disconnect(backConnection);
        FocusManager::SetCurrentWindow(nullptr);
        XamlTest::TearDown();
    }

    static QQuickItem* Make(QQuickItem* parentItem, QRectF rect, bool tabStop) {
        // The constructor argument makes parentItem both visual parent and QObject owner, so the
        // raw pointers in the fixture need no delete and are valid only as long as the window's
        // content.
        auto* item = new QQuickItem(parentItem);
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        item->setActiveFocusOnTab(tabStop);
        return item;
    }

    QQuickItem* grandparent = nullptr;
    QQuickItem* parent = nullptr;
    QQuickItem* child = nullptr;
    QQuickItem* sibling = nullptr;
    InputManager* input = nullptr;
    QStringList log;
    // Name of the element that marks a press as handled, in combination with handledKey. A test
    // sets both before it sends the key.
    QString handler;
    VirtualKey handledKey = VirtualKey::None;
    QMetaObject::Connection backConnection;
};

// With parent handling Enter, the log stops at parent and grandparent gets no entry. The 7 differs
// from handledKey, so the same handler lets it pass and it climbs to grandparent.
TEST_F(InputTest, KeysBubbleFromTheFocusedElementUntilHandled) {
    handler = QStringLiteral("parent");
    handledKey = VirtualKey::Enter;
    QTest::keyClick(window.get(), Qt::Key_Enter);
    EXPECT_THAT(log, ElementsAre(u"window Enter", u"child Enter/Enter", u"parent Enter/Enter"));
    log.clear();
    QTest::keyClick(window.get(), Qt::Key_7);
    EXPECT_THAT(log, ElementsAre(u"window Number7", u"child Number7/Number7", u"parent Number7/Number7",
                                 u"grandparent Number7/Number7"));
}

// Walks through key and modifier pairs. Left alone is an arrow key, Alt+Left is a back request,
// and adding Control to it makes it neither.
TEST_F(InputTest, BackRequestComesFromUnhandledBackKeysOnly) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool raisesBack;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true}, {Qt::Key_Backspace, Qt::NoModifier, true},
        {Qt::Key_Left, Qt::AltModifier, true},  {Qt::Key_Back, Qt::NoModifier, true},
        {Qt::Key_Left, Qt::NoModifier, false},  {Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier, false},
        {Qt::Key_Enter, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        log.clear();
        QTest::keyClick(window.get(), c.key, c.modifiers);
        // The list lookup matches a whole entry, so only the line written by the back-request
        // listener counts.
        EXPECT_EQ(log.contains(u"back"), c.raisesBack) << c.key << " " << c.modifiers;
    }
    // Escape raised a back request in the table above. Once child handles it, the same key must
    // not.
    handler = QStringLiteral("child");
    handledKey = VirtualKey::Escape;
    log.clear();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(log.contains(u"back"));

    // A window-level accelerator handler that takes Alt+Left stops everything after it.
    QObject context;
    // The local context object ends this connection when the test returns, so the handler does not
    // stay on the input manager.
    QObject::connect(input, &InputManager::acceleratorKeyActivated, &context, [](AcceleratorKeyEventArgs* e) {
        // Left pressed together with Alt arrives as a system key, hence SystemKeyDown.
        if (e->EventType() == AcceleratorKeyEventType::SystemKeyDown && e->Key() == VirtualKey::Left) {
            e->SetHandled(true);
        }
    });
    log.clear();
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(log.contains(u"back"));
    // Joining the entries allows a search for part of an entry. It rules out "window Left" as well
    // as "child Left/Left", which a lookup in the list itself would miss.
    EXPECT_FALSE(log.join(u' ').contains(u"Left")) << log.join(u' ').toStdString();  // no element saw it
}

// Backspace counts as a back key in the table test, but not while a text input has focus. The
// field is empty, so this holds even when there is nothing to erase.
TEST_F(InputTest, BackspaceInTextEntryIsNoBackRequest) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { width: 100; height: 20 }", QUrl());
    auto* field = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(field, nullptr);
    field->setParentItem(window->contentItem());
    ASSERT_TRUE(FocusManager::Focus(field, FocusState::Keyboard));
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_FALSE(log.contains(u"back"));
    // The component's caller owns the created object, and setParentItem sets only the visual
    // parent, so the test deletes the field itself.
    delete field;
}

// Both subscribers get the same argument object in the order they connected. The first reads 0 and
// sets the flag, the second reads 1, and RaiseBackRequested returns the final value to its caller.
TEST_F(InputTest, BackRequestSubscribersRunInOrderAndShareHandled) {
    auto* manager = SystemNavigationManager::GetForCurrentView();
    QStringList seen;
    QObject context;
    QObject::connect(manager, &SystemNavigationManager::backRequested, &context,
                     [&](BackRequestedEventArgs* e) {
                         seen.append(QStringLiteral("first %1").arg(e->Handled()));
                         e->SetHandled(true);
                     });
    QObject::connect(
        manager, &SystemNavigationManager::backRequested, &context,
        [&](BackRequestedEventArgs* e) { seen.append(QStringLiteral("second %1").arg(e->Handled())); });
    EXPECT_TRUE(manager->RaiseBackRequested());
    EXPECT_THAT(seen, ElementsAre(u"first 0", u"second 1"));
}

// The same click is sent twice. The first has no pointer handler and raises a back request; the
// second is marked as handled on press, which must suppress it.
TEST_F(InputTest, MouseBackButtonRaisesBackUnlessThePointerHandlerTookIt) {
    QTest::mouseClick(window.get(), Qt::BackButton, {}, QPoint(10, 10));
    EXPECT_TRUE(log.contains(u"back"));
    // The first click left a back entry, which would make the last check fail if it stayed.
    log.clear();
    bool extraSeen = false;
    QObject::connect(input, &InputManager::pointerPressed, input, [&](PointerEventArgs* e) {
        extraSeen = e->IsXButton1Pressed() && !e->IsLeftButtonPressed();
        e->SetHandled(true);
    });
    QTest::mouseClick(window.get(), Qt::BackButton, {}, QPoint(10, 10));
    EXPECT_TRUE(extraSeen);
    EXPECT_FALSE(log.contains(u"back"));
}

// Covers both ways a controller key can arise. An injected B reaches elements as Escape and,
// unhandled, ends in a back request. F3 on a console keyboard becomes GamepadX, which has no
// keyboard equivalent, so both names are the same.
TEST_F(InputTest, ControllerButtonsArriveMappedWithTheirOriginalKey) {
    input->InjectGamepadButton(VirtualKey::GamepadB, true);
    EXPECT_THAT(log, ElementsAre(u"window GamepadB", u"child Escape/GamepadB", u"parent Escape/GamepadB",
                                 u"grandparent Escape/GamepadB", u"back"));
    log.clear();
    input->SetConsoleKeyboard(true);
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_THAT(log, ElementsAre(u"window GamepadX", u"child GamepadX/GamepadX", u"parent GamepadX/GamepadX",
                                 u"grandparent GamepadX/GamepadX"));
}

// Checks two steps for each row: Qt key to controller button, then button to the key that elements
// see. Escape gives GamepadB and comes back as Escape, while F3 gives GamepadX and stays GamepadX.
TEST(KeyMappingTest, ConsoleKeyboardTableAndMappedKeys) {
    struct Row {
        Qt::Key qt;
        VirtualKey button;
        VirtualKey mapped;
    };
    const Row table[] = {
        {Qt::Key_Return, VirtualKey::GamepadA, VirtualKey::Enter},
        {Qt::Key_Enter, VirtualKey::GamepadA, VirtualKey::Enter},
        {Qt::Key_Escape, VirtualKey::GamepadB, VirtualKey::Escape},
        {Qt::Key_F3, VirtualKey::GamepadX, VirtualKey::GamepadX},
        {Qt::Key_F4, VirtualKey::GamepadY, VirtualKey::GamepadY},
        {Qt::Key_Up, VirtualKey::GamepadDPadUp, VirtualKey::Up},
        {Qt::Key_Down, VirtualKey::GamepadDPadDown, VirtualKey::Down},
        {Qt::Key_Left, VirtualKey::GamepadDPadLeft, VirtualKey::Left},
        {Qt::Key_Right, VirtualKey::GamepadDPadRight, VirtualKey::Right},
        {Qt::Key_PageUp, VirtualKey::GamepadLeftTrigger, VirtualKey::GamepadLeftTrigger},
        {Qt::Key_PageDown, VirtualKey::GamepadRightTrigger, VirtualKey::GamepadRightTrigger},
        {Qt::Key_Home, VirtualKey::GamepadLeftShoulder, VirtualKey::GamepadLeftShoulder},
        {Qt::Key_End, VirtualKey::GamepadRightShoulder, VirtualKey::GamepadRightShoulder},
        {Qt::Key_F1, VirtualKey::GamepadMenu, VirtualKey::GamepadMenu},
        {Qt::Key_F2, VirtualKey::GamepadView, VirtualKey::GamepadView},
    };
    for (const Row& row : table) {
        // Asserts rather than expects, because the next check starts from this button and means
        // nothing if it is wrong.
        ASSERT_EQ(KeyMapping::ConsoleButtonForQtKey(row.qt), row.button) << row.qt;
        EXPECT_EQ(KeyMapping::MappedKey(row.button), row.mapped) << row.qt;
    }
    // Keys without a controller button give an empty optional. That includes Backspace, although
    // it is a back key on an ordinary keyboard.
    EXPECT_EQ(KeyMapping::ConsoleButtonForQtKey(Qt::Key_A), std::nullopt);
    EXPECT_EQ(KeyMapping::ConsoleButtonForQtKey(Qt::Key_Backspace), std::nullopt);
    // Letters and digits have their ASCII codes as values: Z is 90 and 0 is 48. Qt's value for
    // PageDown is far larger than 34, so that key needs a real translation.
    EXPECT_EQ(int(KeyMapping::FromQtKey(Qt::Key_Z)), 90);
    EXPECT_EQ(int(KeyMapping::FromQtKey(Qt::Key_0)), 48);
    EXPECT_EQ(int(KeyMapping::FromQtKey(Qt::Key_PageDown)), 34);
    // A key without a counterpart becomes None instead of passing its Qt number through.
    EXPECT_EQ(KeyMapping::FromQtKey(Qt::Key_F13), VirtualKey::None);
    EXPECT_EQ(KeyMapping::ToQtKey(VirtualKey::Escape), int(Qt::Key_Escape));
}

TEST_F(InputTest, UnhandledArrowsFollowXYFocusAndControllerArrowsSearchGeometrically) {
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_TRUE(child->hasActiveFocus());  // a keyboard arrow alone does not search
    // Child ends at x 100 and sibling starts at 250 in the same row, so a search to the right
    // finds it.
    input->InjectGamepadButton(VirtualKey::GamepadDPadRight, true);
    EXPECT_TRUE(sibling->hasActiveFocus());
    EXPECT_EQ(FocusManager::GetFocusState(sibling), FocusState::Keyboard);

    // Lies to the right of and below sibling, where no search to the left could find it. Only the
    // explicit link set on the next line can bring focus here, and a plain keyboard arrow does
    // follow such a link.
    QQuickItem* far = Make(window->contentItem(), QRectF(600, 400, 10, 10), true);
    XYFocus::For(sibling)->SetLeft(far);
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_TRUE(far->hasActiveFocus());
}

// Buttons of Qt Quick Controls, as every page and control of the kit builds on them.
class ButtonInputTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            Item {
                width: 400; height: 200
                property int clicks: 0
                property int keptClicks: 0
                Button { objectName: "plain"; text: "a"; onClicked: parent.clicks++ }
                Button { objectName: "check"; y: 50; checkable: true }
                Button { objectName: "keeps"; y: 100; onClicked: parent.keptClicks++
                         Keys.onReturnPressed: (event) => event.accepted = true }
                TextField { objectName: "field"; y: 150; width: 100 }
            })",
                          QUrl(QStringLiteral("qrc:/buttons.qml")));
        // The caller owns what create returns. Root holds it, since the visual parent set below
        // does not take ownership.
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window->contentItem());
        input = InputManager::For(window.get());
        input->SetConsoleKeyboard(false);
        FocusManager::SetCurrentWindow(window.get());
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        FocusManager::SetCurrentWindow(nullptr);
        // Destroys the QML items before the base class tears down its own objects.
        root.reset();
        XamlTest::TearDown();
    }
    // Searches all descendants by objectName and gives null for an unknown name.
    QQuickItem* Child(const char* name) const { return root->findChild<QQuickItem*>(QLatin1String(name)); }
    // Counts clicks on the "plain" button alone; "keeps" has its own counter and "check" has none.
    int Clicks() const { return root->property("clicks").toInt(); }

    std::unique_ptr<QQuickItem> root;
    InputManager* input = nullptr;
};

TEST_F(ButtonInputTest, EnterReturnAndTheControllersAPressTheFocusedButton) {
    ASSERT_TRUE(FocusManager::Focus(Child("plain"), FocusState::Keyboard));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(Clicks(), 1);
    QTest::keyClick(window.get(), Qt::Key_Enter);
    EXPECT_EQ(Clicks(), 2);
    // Press, repeat and release together count as one click, which takes the counter from 2 to 3.
    input->InjectGamepadButton(VirtualKey::GamepadA, true);
    input->InjectGamepadButton(VirtualKey::GamepadA, true, true);  // held: one press only
    input->InjectGamepadButton(VirtualKey::GamepadA, false);
    EXPECT_EQ(Clicks(), 3);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(Clicks(), 4);  // Space as ever

    ASSERT_TRUE(FocusManager::Focus(Child("check"), FocusState::Keyboard));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(Child("check")->property("checked").toBool());

    // A control that takes Return itself keeps it; a disabled button and a text field are not pressed.
    ASSERT_TRUE(FocusManager::Focus(Child("keeps"), FocusState::Keyboard));
    QTest::keyClick(window.get(), Qt::Key_Return);
    // The button's own Return handler accepts the key, so it never turns into a click and the
    // counter stays at 0.
    EXPECT_EQ(root->property("keptClicks").toInt(), 0);
    ASSERT_TRUE(FocusManager::Focus(Child("field"), FocusState::Keyboard));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(Child("field")->property("text").toString(), QString());
    ASSERT_TRUE(FocusManager::Focus(Child("plain"), FocusState::Keyboard));
    Child("plain")->setEnabled(false);
    QTest::keyClick(window.get(), Qt::Key_Return);
    // Still the 4 from the Space press: the disabled button did not react, and the presses in
    // between went to other controls.
    EXPECT_EQ(Clicks(), 4);
}

}  // namespace
}  // namespace rewinda::testing
