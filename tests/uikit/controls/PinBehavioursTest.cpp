/*
 * Covers the helpers behind PIN entry: the filter that keeps a text field numeric, the trigger
 * that runs actions once a PIN is both entered and valid, and the behaviour that moves focus along
 * a row of one-character boxes. The filter's decisions are tested first as plain static functions
 * and then through a live text field with real key events and the clipboard. The trigger needs no
 * window, while the focus tests do.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include "platform/xaml/TriggerAction.h"
#include "uikit/controls/pin/ChainedPinSegmentBehaviour.h"
#include "uikit/controls/pin/CorrectPinEnteredTrigger.h"
#include "uikit/controls/pin/NumericPinKeyDownFilterBehaviour.h"
#include "uikit/fixture/UiKitQml.h"

using rewinda::testing::Named;
using rewinda::testing::UiKitQml;
using rewinda::uikit::CorrectPinEnteredTrigger;
using Filter = rewinda::uikit::NumericPinKeyDownFilterBehaviour;

TEST(NumericPinKeyDownFilterTest, KeysAndPastes) {
    EXPECT_TRUE(Filter::IsSwallowedKey(Qt::Key_A, Qt::NoModifier));
    EXPECT_TRUE(Filter::IsSwallowedKey(Qt::Key_Z, Qt::ShiftModifier));
    // The keypad is not let through as a whole: its asterisk and period are swallowed, its slash
    // and digits are not.
    EXPECT_TRUE(Filter::IsSwallowedKey(Qt::Key_Asterisk, Qt::KeypadModifier));
    EXPECT_TRUE(Filter::IsSwallowedKey(Qt::Key_Period, Qt::KeypadModifier));
    EXPECT_FALSE(Filter::IsSwallowedKey(Qt::Key_Slash, Qt::KeypadModifier));
    EXPECT_FALSE(Filter::IsSwallowedKey(Qt::Key_5, Qt::KeypadModifier));
    EXPECT_FALSE(Filter::IsSwallowedKey(Qt::Key_Backspace, Qt::NoModifier));
    // Ctrl+V has to get past the letter rule, or the paste handling would never see it.
    EXPECT_FALSE(Filter::IsSwallowedKey(Qt::Key_V, Qt::ControlModifier));

    // Letters and spaces are dropped and the digits keep their order.
    EXPECT_EQ(Filter::DigitsOnly(QStringLiteral("1a2 b3")), QStringLiteral("123"));
    using Outcome = Filter::PasteOutcome;
    // The second argument is the PIN length. Four digits for a length of 4 replace the whole text,
    // a letter among them refuses the paste, and two digits are too few to replace everything and
    // take the default path.
    EXPECT_EQ(Filter::DecidePaste(QStringLiteral("1234"), 4), Outcome::ReplaceWhole);
    EXPECT_EQ(Filter::DecidePaste(QStringLiteral("12a4"), 4), Outcome::Refuse);
    EXPECT_EQ(Filter::DecidePaste(QStringLiteral("12"), 4), Outcome::Default);
    EXPECT_EQ(Filter::DecidePaste(QStringLiteral(""), 4), Outcome::Nothing);
    // No clipboard text at all is refused, just like text with a letter in it.
    EXPECT_EQ(Filter::DecidePaste(std::nullopt, 4), Outcome::Refuse);
    // With a length of 0 there is no full PIN to match, so even four digits take the default path.
    EXPECT_EQ(Filter::DecidePaste(QStringLiteral("1234"), 0), Outcome::Default);
}

TEST(NumericPinKeyDownFilterTest, AttachedToATextFieldKeepsItNumeric) {
    UiKitQml qml;
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import Rewinda.UiKit
TextField { maximumLength: 4; NumericPinKeyDownFilterBehaviour { objectName: "filter" } })"));
    ASSERT_TRUE(item);
    auto* filter = Named<Filter>(item.get(), QStringLiteral("filter"));
    ASSERT_NE(filter, nullptr);
    // The length was not set on the filter; it comes from the field's maximumLength.
    EXPECT_EQ(filter->PinLength(), 4);
    // Text set from code passes no key filter, so the filter has to clean the text itself: the x
    // goes and 42 is left.
    item->setProperty("text", QStringLiteral("4x2"));
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("42"));

    QQuickWindow window;
    item->setParentItem(window.contentItem());
    window.show();
    item->forceActiveFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("9876"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    // sendEvent delivers the key directly and returns after it is handled, so the text can be
    // checked on the next line.
    QCoreApplication::sendEvent(item.get(), &paste);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("9876"));
    // A refused paste is dropped whole. The text must stay as set below, without even the digits
    // 124.
    QGuiApplication::clipboard()->setText(QStringLiteral("12a4"));
    item->setProperty("text", QStringLiteral(""));
    QKeyEvent refused(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(item.get(), &refused);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral(""));
    // The window is declared after the item and is destroyed first, so the item is taken out of
    // its scene beforehand.
    item->setParentItem(nullptr);
}

namespace {

// Records the sender and parameter of each run, at the same index in both lists, so a test can
// check how often and with what the trigger ran it.
class CountingAction final : public rewinda::platform::xaml::TriggerAction {
public:
    QVariant Execute(QObject* sender, const QVariant& parameter) override {
        senders.append(sender);
        parameters.append(parameter);
        return {};
    }
    QList<QObject*> senders;
    QVariantList parameters;
};

}  // namespace

TEST(CorrectPinEnteredTriggerTest, RunsOnceForTheChangeThatMakesBothTrue) {
    QObject element;
    CorrectPinEnteredTrigger trigger;
    CountingAction action;
    trigger.AddAction(&action);
    trigger.Attach(&element);
    trigger.SetHasUserEnteredPin(true);
    EXPECT_TRUE(action.senders.isEmpty());
    trigger.SetPinIsValid(true);
    ASSERT_EQ(action.senders.size(), 1);
    EXPECT_EQ(action.senders.first(), &element);
    // The parameter names the property whose change completed the condition. Had the PIN been
    // valid first, the other property would have been the last to change.
    EXPECT_EQ(action.parameters.first(), QStringLiteral("pinIsValid"));
    // Setting the same value again is no change, so the action does not run a second time. Leaving
    // the condition, below, does not run it either.
    trigger.SetPinIsValid(true);
    EXPECT_EQ(action.senders.size(), 1);
    trigger.SetHasUserEnteredPin(false);
    EXPECT_EQ(action.senders.size(), 1);
}

TEST(ChainedPinSegmentBehaviourTest, FilledBoxMovesOnAndBackspaceInAnEmptyBoxMovesBack) {
    UiKitQml qml;
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import Rewinda.UiKit
Row {
    TextField { id: a; objectName: "a"; maximumLength: 1 }
    TextField { id: b; objectName: "b"; maximumLength: 1
        ChainedPinSegmentBehaviour { nextControl: c; previousControl: a } }
    TextField { id: c; objectName: "c"; maximumLength: 1 }
})"));
    ASSERT_TRUE(item);
    QQuickWindow window;
    item->setParentItem(window.contentItem());
    window.show();
    auto* a = Named<QQuickItem>(item.get(), QStringLiteral("a"));
    auto* b = Named<QQuickItem>(item.get(), QStringLiteral("b"));
    auto* c = Named<QQuickItem>(item.get(), QStringLiteral("c"));
    b->forceActiveFocus();
    // One character reaches the maximumLength of 1, so the box counts as filled and focus moves on
    // to c.
    b->setProperty("text", QStringLiteral("7"));
    EXPECT_TRUE(c->hasActiveFocus());
    b->setProperty("text", QStringLiteral(""));
    // Focus went to c when the box was filled, so b has to take it back before the key is sent.
    b->forceActiveFocus();
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &back);
    EXPECT_TRUE(a->hasActiveFocus());
    item->setParentItem(nullptr);
}
