/*
 * Collects a four-digit PIN across four boxes, of which at most one is open for typing. A typed
 * character arrives through a passwordCharacter property, is checked together with the digits
 * before it, and extends the password; SetNextDigit then lays out the boxes and moves focus on.
 * Setting the password from code runs the other way and rewrites the characters. A flag mutes the
 * typing path while the control itself changes characters. One timer, restarted by each layout and
 * when focus leaves, hides the digits already entered.
 */
#include "uikit/controls/pin/PinSegmentedFour.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

#include "data/foundation/PinChecker.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

namespace {

const QString kBoxNames[PinSegmentedFour::kDigits] = {
    QStringLiteral("T_SingleDigitPasswordBox"), QStringLiteral("T_SingleDigitPasswordBox2"),
    QStringLiteral("T_SingleDigitPasswordBox3"), QStringLiteral("T_SingleDigitPasswordBox4")};

bool Inside(const QQuickItem* element, const QQuickItem* control) {
    return element != nullptr && (element == control || VisualTreeUtility::IsChild(element, control));
}

}  // namespace

PinSegmentedFour::PinSegmentedFour(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
    _digitHideTimer.SetInterval(DigitHideDelay);
    connect(&_digitHideTimer, &platform::xaml::DispatcherTimer::tick, this, [this] {
        // Stopping on the first tick makes the timer fire once per start.
        _digitHideTimer.Stop();
        HideAllEnteredDigits();
    });
}

PinSegmentedFour::~PinSegmentedFour() {
    disconnect(_windowFocus);
}

void PinSegmentedFour::componentComplete() {
    QQuickItem::componentComplete();
    OnApplyTemplate();
}

void PinSegmentedFour::OnApplyTemplate() {
    std::array<QQuickItem*, kDigits> boxes{};
    for (int i = 0; i < kDigits; ++i) {
        boxes[std::size_t(i)] = VisualTreeUtility::FindNamed(this, kBoxNames[i]);
        if (boxes[std::size_t(i)] == nullptr) {
            return;  // inert without all four boxes
        }
    }
    // Boxes are stored only after all four were found, so HasTemplate can look at the first one
    // alone.
    for (int i = 0; i < kDigits; ++i) {
        _inputBoxes[std::size_t(i)] = boxes[std::size_t(i)];
    }
    SetNextDigit();
}

void PinSegmentedFour::SetPassword(const QString& value) {
    // A null string is turned into an empty one, so the stored password is never null.
    const QString stored = value.isNull() ? QStringLiteral("") : value;
    if (stored == _password) {
        return;
    }
    _password = stored;
    emit passwordChanged();
    PasswordChanged();
}

void PinSegmentedFour::SetCharacter(int index, const QString& value) {
    if (_characters[std::size_t(index)] == value &&
        _characters[std::size_t(index)].isNull() == value.isNull()) {
        return;
    }
    _characters[std::size_t(index)] = value;
    EmitCharacterChanged(index);
    PasswordCharacterUpdated(index, value);
}

void PinSegmentedFour::EmitCharacterChanged(int index) {
    switch (index) {
        case 0:
            emit passwordCharacter1Changed();
            break;
        case 1:
            emit passwordCharacter2Changed();
            break;
        case 2:
            emit passwordCharacter3Changed();
            break;
        default:
            emit passwordCharacter4Changed();
            break;
    }
}

void PinSegmentedFour::StoreCharacterQuietly(int index, const QString& value) {
    const bool previous = _supressTextUpdateEvent;
    _supressTextUpdateEvent = true;
    SetCharacter(index, value);
    // Restores the earlier value instead of false, so a call made while updates are already muted
    // does not unmute them.
    _supressTextUpdateEvent = previous;
}

void PinSegmentedFour::PasswordCharacterUpdated(int index, const QString& value) {
    (void)index;
    if (_supressTextUpdateEvent || !HasTemplate() || value.isEmpty()) {
        return;
    }
    if (_password.size() >= kDigits) {
        return;
    }
    // Only the first character counts. Partial PINs are checked too: typing 7 after "12" checks
    // "127", and a rejected character is cleared from the open box while the password stays as it
    // was.
    const QString candidate = _password + value.at(0);
    if (data::PinChecker::CheckPinFormat(candidate)) {
        _password = candidate;
        emit passwordChanged();
        // The boxes already show the new digit; only lay them out again.
        SetNextDigit();
    } else {
        ClearCurrentDigit();
    }
}

void PinSegmentedFour::PasswordChanged() {
    const bool previous = _supressTextUpdateEvent;
    _supressTextUpdateEvent = true;
    if (_password.isEmpty()) {
        for (int i = 0; i < kDigits; ++i) {
            SetCharacter(i, QStringLiteral(""));
        }
        _editIndex = 0;
    } else {
        for (int i = 0; i < kDigits; ++i) {
            SetCharacter(i, i < _password.size() ? QString(_password.at(i)) : QString());
        }
        // "12" puts the edit index at 2, the next free box; a full PIN keeps it at 3, the last
        // one.
        _editIndex = _password.size() >= kDigits ? kDigits - 1 : int(_password.size());
    }
    // Must come before SetNextDigit, which returns at once while updates are muted.
    _supressTextUpdateEvent = previous;
    SetNextDigit();
}

void PinSegmentedFour::SetNextDigit() {
    if (_supressTextUpdateEvent || !HasTemplate()) {
        return;
    }
    const int length = int(_password.size());
    // Disabling the focused box hands focus back to this focus scope; that is not the viewer arriving.
    const QScopedValueRollback<bool> layingOut(_layingOut, true);
    for (int i = 0; i < kDigits; ++i) {
        QQuickItem* box = _inputBoxes[std::size_t(i)];
        // With a password of "12", box 0 is hidden, box 1 still shows its digit but is disabled,
        // box 2 is opened and focused, and box 3 is emptied, visible and disabled.
        if (i == length) {
            box->setVisible(true);
            box->setEnabled(true);
            box->forceActiveFocus(Qt::OtherFocusReason);
            _editIndex = i;
            continue;
        }
        if (i < length - 1) {
            box->setVisible(false);
        }
        if (i >= length) {
            StoreCharacterQuietly(i, QStringLiteral(""));
            box->setVisible(true);
        }
        box->setEnabled(false);
    }
    // With all four digits entered the PIN is complete: the last digit stays on show until the timer hides
    // it.
    if (length < kDigits) {
        // The loop has just moved the edit index to the open box, so this clears any old character
        // there, such as the digit that deleteLastDigit removed.
        ClearCurrentDigit();
    }
    _digitHideTimer.Stop();
    _digitHideTimer.Start();
}

void PinSegmentedFour::ClearCurrentDigit() {
    StoreCharacterQuietly(std::min(_editIndex, kDigits - 1), QString());
}

void PinSegmentedFour::HideAllEnteredDigits() {
    if (!HasTemplate()) {
        return;
    }
    // Covers only the boxes that hold digits, leaving the one open for typing untouched.
    for (int i = 0; i < std::min<int>(int(_password.size()), kDigits); ++i) {
        _inputBoxes[std::size_t(i)]->setVisible(false);
        _inputBoxes[std::size_t(i)]->setEnabled(false);
    }
}

bool PinSegmentedFour::deleteLastDigit() {
    if (_password.isEmpty()) {
        return false;
    }
    _password.chop(1);
    emit passwordChanged();
    SetNextDigit();
    return true;
}

void PinSegmentedFour::starBorderTapped(int tag) {
    // Only a marker whose digit has been entered can be reopened; with "12", tags 1 and 2 work and
    // 3 is ignored.
    if (tag > _password.size() || tag < 1) {
        return;
    }
    _supressTextUpdateEvent = true;
    for (int i = tag - 1; i < kDigits; ++i) {
        SetCharacter(i, QStringLiteral(""));
    }
    // Reopening a digit drops it and all those after it: tag 2 on "1234" leaves "1" and opens the
    // second box.
    _password = _password.left(tag - 1);
    emit passwordChanged();
    _supressTextUpdateEvent = false;
    SetNextDigit();
}

void PinSegmentedFour::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    if (_layingOut) {
        return;
    }
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    // Focus already sits in one of the child items, so it is not pulled to the edit box.
    if (focused != nullptr && focused != this && Inside(focused, this)) {
        return;
    }
    if (HasTemplate()) {
        // After a complete PIN the edit index is still 3, so returning to the control shows the
        // last box again.
        QQuickItem* box = _inputBoxes[std::size_t(_editIndex)];
        box->setVisible(true);
        box->setEnabled(true);
        box->forceActiveFocus(Qt::OtherFocusReason);
    }
}

void PinSegmentedFour::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The old window's signal is dropped first, so moving between windows leaves one
        // connection, and leaving a scene leaves none.
        disconnect(_windowFocus);
        if (value.window != nullptr) {
            _windowFocus = connect(value.window, &QQuickWindow::activeFocusItemChanged, this,
                                   &PinSegmentedFour::OnActiveFocusItemChanged);
        }
    }
}

void PinSegmentedFour::OnActiveFocusItemChanged() {
    const bool inside = window() != nullptr && Inside(window()->activeFocusItem(), this);
    // Reacts only to the step from inside to outside; focus moving between the boxes does not
    // restart the timer here.
    if (_hadFocusInside && !inside) {
        // Focus left the control: the digit on show hides after the usual delay.
        _digitHideTimer.Stop();
        _digitHideTimer.Start();
    }
    _hadFocusInside = inside;
}

}  // namespace rewinda::uikit
