/*
 * Gives a combo box a prompt while nothing is chosen, its own handling of direction keys while
 * closed, and a command that runs when a choice is committed. A choice arrives through
 * OnSelectionChanged while the drop-down is closed, or through OnDropDownClosed when it closes.
 * Both end in Execute, which compares with _selectedValueBackup so that the command runs once for
 * a choice. Opening records the value to compare with, and Escape or the controller's B button
 * turns the next close into a cancel.
 */
#include "uikit/menus/ComboBoxEx.h"

#include <QQmlProperty>
#include <QQuickWindow>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/KeyMapping.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/VisualStateManager.h"
#include "platform/xaml/XYFocus.h"

namespace rewinda::uikit {

using platform::xaml::FocusNavigationDirection;
using platform::xaml::KeyRoutedEventArgs;
using platform::xaml::VirtualKey;

void ComboBoxEx::SetChooseItemPrompt(const QString& prompt) {
    if (_prompt != prompt) {
        _prompt = prompt;
        emit chooseItemPromptChanged();
        SetTextIfEmpty();
    }
}

QObject* ComboBoxEx::Popup() const {
    QQuickItem* combo = Combo();
    return combo ? combo->property("popup").value<QObject*>() : nullptr;
}

bool ComboBoxEx::IsDropDownOpen() const {
    QObject* popup = Popup();
    return popup != nullptr && popup->property("visible").toBool();
}

// With no entry chosen the result is an invalid QVariant, which OnSelectionChanged and Execute
// take as nothing to commit.
QVariant ComboBoxEx::SelectedValue() const {
    QQuickItem* combo = Combo();
    if (combo == nullptr || combo->property("currentIndex").toInt() < 0) {
        return {};
    }
    // Without a value role the chosen entry's text is its value.
    const QVariant value = combo->property("currentValue");
    return value.isValid() && !value.isNull() ? value : combo->property("currentText");
}

void ComboBoxEx::OnAttached() {
    QQuickItem* combo = Combo();
    // An element without a currentIndex property is not treated as a combo box, and nothing is
    // connected.
    if (combo == nullptr || combo->metaObject()->indexOfProperty("currentIndex") < 0) {
        return;
    }
    Track(connect(combo, SIGNAL(currentIndexChanged()), this, SLOT(OnSelectionChanged())));
    if (QObject* popup = Popup()) {
        Track(connect(popup, SIGNAL(aboutToShow()), this, SLOT(OnDropDownOpened())));
        Track(connect(popup, SIGNAL(closed()), this, SLOT(OnDropDownClosed())));
    }
    // The popup takes Escape itself; the window sees it first (whichever window the box is in).
    const auto watchWindow = [this](QQuickWindow* window) {
        // The box can move to another window, so the old watch is dropped before a new one is
        // made. This connection is held in _escapeWatch rather than handed to Track, which is why
        // OnDetaching disconnects it itself.
        disconnect(_escapeWatch);
        if (auto* input = platform::xaml::InputManager::For(window)) {
            _escapeWatch =
                connect(input, &platform::xaml::InputManager::keyDown, this, [this](KeyRoutedEventArgs* e) {
                    // Escape sets the flag even while the drop-down is closed; OnDropDownOpened
                    // clears it, so an earlier key press does not cancel the next choice.
                    if (e->Key() == VirtualKey::Escape || e->OriginalKey() == VirtualKey::GamepadB) {
                        _isDropDownClosedByEsc = true;
                    }
                });
        }
    };
    watchWindow(combo->window());
    Track(connect(combo, &QQuickItem::windowChanged, this, watchWindow));
    Track(connect(platform::xaml::RoutedEvents::For(combo), &platform::xaml::RoutedEvents::keyDown, this,
                  [this](KeyRoutedEventArgs* e) {
                      if (IsDropDownOpen()) {
                          return;
                      }
                      const auto direction = platform::xaml::KeyMapping::DirectionOf(e->Key());
                      if (!direction) {
                          return;
                      }
                      // Set before the branches, so a direction counts as handled even when there
                      // is no popup to open or no control to move to.
                      e->SetHandled(true);
                      if (platform::xaml::KeyMapping::IsGamepadKey(e->OriginalKey())) {
                          // The controller's directions are not arrow keys: they move the focus on, as
                          // from any other control, and never change the choice of a closed box.
                          MoveFocus(*direction);
                      } else if (QObject* popup = Popup()) {
                          QMetaObject::invokeMethod(popup, "open");
                      }
                  }));
    // Entries can arrive after attaching, so the prompt is checked again whenever their number
    // changes.
    Track(connect(combo, SIGNAL(countChanged()), this, SLOT(SetTextIfEmpty())));
    SetTextIfEmpty();
}

void ComboBoxEx::OnDetaching() {
    disconnect(_escapeWatch);
}

void ComboBoxEx::SetTextIfEmpty() {
    QQuickItem* combo = Combo();
    if (combo == nullptr) {
        return;
    }
    // _showingPrompt records that displayText was set here, and only then is it reset; a text set
    // elsewhere is left alone. Emptying the prompt while it is showing also leads to the reset.
    const bool nothingChosen = combo->property("currentIndex").toInt() < 0;
    if (nothingChosen && !_prompt.isEmpty()) {
        combo->setProperty("displayText", _prompt);
        _showingPrompt = true;
    } else if (_showingPrompt) {
        // Back to the chosen entry's own text.
        QQmlProperty(combo, QStringLiteral("displayText")).reset();
        _showingPrompt = false;
    }
}

void ComboBoxEx::OnSelectionChanged() {
    SetTextIfEmpty();
    const QVariant value = SelectedValue();
    // While the drop-down is open the choice may still change, so the decision is left to
    // OnDropDownClosed.
    if (value.isValid() && !IsDropDownOpen()) {
        Execute(value);
    }
}

void ComboBoxEx::OnDropDownOpened() {
    // Going from A to B and back to A before closing ends equal to this value, so no command runs.
    _selectedValueBackup = SelectedValue();
    _isDropDownClosedByEsc = false;
}

void ComboBoxEx::OnDropDownClosed() {
    const QVariant value = SelectedValue();
    SetTextIfEmpty();
    // After Escape the command is skipped even if the value differs from the one recorded at
    // opening.
    if (value != _selectedValueBackup && !_isDropDownClosedByEsc) {
        Execute(value);
    }
    _isDropDownClosedByEsc = false;
    platform::xaml::VisualStateManager::GoToState(Combo(), QStringLiteral("Normal"), false);
}

// A target set for this direction on the box wins over the general search in its window. The box
// must exist, since its window is read without a check; the only caller is the box's own key
// handler.
void ComboBoxEx::MoveFocus(FocusNavigationDirection direction) {
    if (QQuickItem* target = platform::xaml::XYFocus::TargetOf(Combo(), direction)) {
        platform::xaml::FocusManager::Focus(target, platform::xaml::FocusState::Keyboard);
    } else {
        platform::xaml::FocusManager::TryMoveFocus(direction, Combo()->window());
    }
}

void ComboBoxEx::Execute(const QVariant& value) {
    // A choice commits once, whichever of the two paths sees it first.
    if (!_command || !value.isValid() || value == _selectedValueBackup) {
        return;
    }
    // Recorded before the command runs, so a selection change raised by the command with the same
    // value is turned away. If B replaces A and the drop-down closes, the first call commits B and
    // a second call with B returns above.
    _selectedValueBackup = value;
    // The call goes by name, so the command can be any QObject with an invokable Execute that
    // takes a QVariant.
    QMetaObject::invokeMethod(_command, "Execute", Q_ARG(QVariant, value));
}

}  // namespace rewinda::uikit
