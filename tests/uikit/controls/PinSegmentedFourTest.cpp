/*
 * Exercises the four-box PIN entry in a window, on the fixture's manual clock. Type plays the
 * viewer: it finds the box that has focus and sets the matching character property, after which
 * the control updates the password, moves focus to the next box and hides the digit after 750 ms.
 * The tests follow that path forward, back through deletion and marker taps, and in reverse, from
 * a password set in code to the boxes. Typing depends on focus, so the fixture gives it to the
 * control last.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "uikit/controls/pin/PinSegmentedFour.h"
#include "uikit/fixture/UiKitQml.h"

using namespace std::chrono_literals;
using rewinda::testing::UiKitQml;
using rewinda::uikit::PinSegmentedFour;

namespace {

// A PIN entry in a real (offscreen) window, so that focus moves as it does for the viewer.
class PinSegmentedFourTest : public ::testing::Test {
protected:
    void SetUp() override {
        item = qml.Create(QStringLiteral("import Rewinda.UiKit\nPinSegmentedFour {}"));
        ASSERT_TRUE(item);
        pin = qobject_cast<PinSegmentedFour*>(item.get());
        // The boxes come from the template; without it the helpers below would have nothing to
        // look up.
        ASSERT_TRUE(pin->HasTemplate());
        window.resize(800, 300);
        item->setParentItem(window.contentItem());
        window.show();
        window.requestActivate();
        pin->SetPassword(QStringLiteral(""));
        pin->forceActiveFocus();
    }
    // Takes the control out of the window's scene before the members are destroyed.
    void TearDown() override { item->setParentItem(nullptr); }

    // What the viewer does: typing a character into the box that has focus.
    void Type(const QString& character) {
        QQuickItem* box = Focused();
        // A failed ASSERT leaves only this helper, not the test that called it. It keeps a missing
        // box from being used as an index below.
        ASSERT_NE(box, nullptr);
        const int index = Index(box);
        ASSERT_GE(index, 0);
        // Box indexes start at 0 but the property names at 1, so box 0 maps to passwordCharacter1.
        const char* names[] = {"passwordCharacter1", "passwordCharacter2", "passwordCharacter3",
                               "passwordCharacter4"};
        pin->setProperty(names[index], character);
    }
    QQuickItem* Focused() const { return window.activeFocusItem(); }
    int Index(const QQuickItem* item) const {
        for (int i = 0; i < 4; ++i) {
            if (pin->InputBox(i) == item) {
                return i;
            }
        }
        // Also the answer when focus is on something other than a box, which the completed PIN
        // relies on below.
        return -1;
    }
    QQuickItem* Box(int i) const { return pin->InputBox(i); }

    UiKitQml qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
    PinSegmentedFour* pin = nullptr;
};

}  // namespace

TEST_F(PinSegmentedFourTest, StartsWithTheFirstBoxFocused) {
    EXPECT_EQ(Focused(), Box(0));
    EXPECT_EQ(pin->EditIndex(), 0);
    // A box that is not yet due cannot be entered.
    EXPECT_FALSE(Box(1)->isEnabled());
}

TEST_F(PinSegmentedFourTest, FourDigitsCompleteThePinAndTheLastHidesAfterTheDelay) {
    for (const char* digit : {"1", "9", "0", "4"}) {
        Type(QString::fromLatin1(digit));
    }
    EXPECT_EQ(pin->Password(), QStringLiteral("1904"));
    // No time has passed, yet the first three digits are already hidden: typing on hides the
    // earlier ones at once. Only the last is left to wait for the delay.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Box(i)->isVisible()) << i;
    }
    EXPECT_TRUE(Box(3)->isVisible());
    EXPECT_FALSE(Box(3)->isEnabled());
    EXPECT_EQ(pin->PasswordCharacter4(), QStringLiteral("4"));
    // The PIN is complete, so no box keeps focus.
    EXPECT_EQ(Index(Focused()), -1);
    // The limit is exact: 749 ms still shows the digit, and 749 + 1 = 750 hides it.
    qml.time.AdvanceBy(749ms);
    EXPECT_TRUE(Box(3)->isVisible());
    qml.time.AdvanceBy(1ms);
    EXPECT_FALSE(Box(3)->isVisible());
    EXPECT_EQ(pin->Password(), QStringLiteral("1904"));
}

TEST_F(PinSegmentedFourTest, ADigitStaysOnShowUntilTheDelayThenHides) {
    Type(QStringLiteral("5"));
    EXPECT_TRUE(Box(0)->isVisible());
    EXPECT_EQ(Focused(), Box(1));
    qml.time.AdvanceBy(750ms);
    EXPECT_FALSE(Box(0)->isVisible());
    // Only the box with the digit is hidden. The empty one, where typing goes on, stays.
    EXPECT_TRUE(Box(1)->isVisible());
}

TEST_F(PinSegmentedFourTest, ANonDigitIsRejectedAndAFifthCharacterIgnored) {
    Type(QStringLiteral("7"));
    // Goes to the second box, since the 7 moved focus there. The rejected letter leaves that box
    // empty and focused.
    Type(QStringLiteral("a"));
    EXPECT_EQ(pin->Password(), QStringLiteral("7"));
    EXPECT_TRUE(pin->PasswordCharacter2().isEmpty());
    EXPECT_EQ(Focused(), Box(1));
    pin->SetPassword(QStringLiteral("1234"));
    // All four places are taken, so the 9 neither replaces the 4 nor is added.
    pin->SetPasswordCharacter4(QStringLiteral("9"));
    EXPECT_EQ(pin->Password(), QStringLiteral("1234"));
}

TEST_F(PinSegmentedFourTest, DeleteRemovesTheLastDigitAndReopensItsBox) {
    Type(QStringLiteral("1"));
    Type(QStringLiteral("2"));
    EXPECT_TRUE(pin->deleteLastDigit());
    EXPECT_EQ(pin->Password(), QStringLiteral("1"));
    // The box of the deleted digit is opened again, emptied and focused, so the next digit typed
    // lands in it.
    EXPECT_TRUE(Box(1)->isEnabled());
    EXPECT_TRUE(pin->PasswordCharacter2().isEmpty());
    EXPECT_EQ(Focused(), Box(1));
    pin->SetPassword(QStringLiteral(""));
    EXPECT_FALSE(pin->deleteLastDigit());
}

TEST_F(PinSegmentedFourTest, BackspaceKeyInABoxDeletes) {
    Type(QStringLiteral("1"));
    Type(QStringLiteral("2"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // Sent to the window, which passes it to the item with focus. After two digits that is the
    // third box, yet the digit deleted is the 2 before it.
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_EQ(pin->Password(), QStringLiteral("1"));
}

TEST_F(PinSegmentedFourTest, MarkerTapsReopenOnlyEnteredDigits) {
    for (const char* digit : {"3", "1", "4"}) {
        Type(QString::fromLatin1(digit));
    }
    // Marker numbers start at 1. Only three digits are entered, so the fourth marker has nothing
    // to reopen and the tap is ignored.
    pin->starBorderTapped(4);
    EXPECT_EQ(pin->Password(), QStringLiteral("314"));
    // Reopening a digit also drops those after it: a tap on the first removes 3, 1 and 4 together.
    pin->starBorderTapped(1);
    EXPECT_EQ(pin->Password(), QStringLiteral(""));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pin->PasswordCharacter(i).isEmpty()) << i;
    }
    EXPECT_EQ(Focused(), Box(0));
}

TEST_F(PinSegmentedFourTest, PasswordFromABindingFillsTheBoxes) {
    pin->SetPassword(QStringLiteral("12"));
    EXPECT_EQ(pin->PasswordCharacter1(), QStringLiteral("1"));
    EXPECT_EQ(pin->PasswordCharacter2(), QStringLiteral("2"));
    EXPECT_EQ(pin->Password(), QStringLiteral("12"));
    // Two digits fill boxes 0 and 1, so entry goes on at index 2.
    EXPECT_EQ(Focused(), Box(2));

    pin->SetPassword(QStringLiteral("9876"));
    // With a full PIN the index stays on the last box, 3, and does not run on to 4.
    EXPECT_EQ(pin->EditIndex(), 3);
    EXPECT_EQ(pin->PasswordCharacter1(), QStringLiteral("9"));
    EXPECT_EQ(pin->PasswordCharacter4(), QStringLiteral("6"));
    EXPECT_EQ(pin->Password(), QStringLiteral("9876"));
}

TEST_F(PinSegmentedFourTest, FocusLeavingRestartsTheHideDelay) {
    QQuickItem elsewhere(window.contentItem());
    elsewhere.setActiveFocusOnTab(true);
    Type(QStringLiteral("1"));
    qml.time.AdvanceBy(600ms);
    // At 600 ms the wait starts again from zero. At 1200 ms the digit is still visible, though 750
    // ms have passed since it was typed, and it hides at 600 + 750 = 1350.
    elsewhere.forceActiveFocus();
    qml.time.AdvanceBy(600ms);
    EXPECT_TRUE(Box(0)->isVisible());
    qml.time.AdvanceBy(150ms);
    EXPECT_FALSE(Box(0)->isVisible());
    // Focusing the control as a whole leads to the box that is due next, not back to the first.
    pin->forceActiveFocus();
    EXPECT_EQ(Focused(), Box(1));
}
