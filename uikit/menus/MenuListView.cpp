/*
 * Keeps two positions for a menu: the list's own selection, and _navigationItem, the committed
 * entry. Key-down commits on Left and Right, key-up may start the debounce that ends in
 * OnNavigationReady, and a click commits at once, all through SetNavigationItem. MoveRight then
 * shifts focus or records that it was refused. Key and click handlers stop a running debounce
 * first, so an old wait cannot commit later.
 */
#include "uikit/menus/MenuListView.h"

#include <QPointer>

#include "platform/xaml/FocusManager.h"
#include "uikit/behaviours/TimerHelper.h"

namespace rewinda::uikit {

using platform::xaml::VirtualKey;

namespace {

// Equal to no item, and not none either.
struct NoNavigationItem {
    bool operator==(const NoNavigationItem&) const { return false; }
};

// Goes by type, because the marker's operator== is false even against itself.
bool IsNoItem(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<NoNavigationItem>();
}

}  // namespace

MenuListView::MenuListView(QObject* parent)
    : MenuListBase(parent), _navigationItem(QVariant::fromValue(NoNavigationItem{})) {}

bool MenuListView::HasNavigationItem() const {
    return !IsNoItem(_navigationItem);
}

bool MenuListView::SelectionIsNavigationItem() const {
    return HasNavigationItem() && SelectedItem() == _navigationItem;
}

void MenuListView::OnAttached() {
    MenuListBase::OnAttached();
    if (List() != nullptr) {
        // Clicks commit the selection, so the list raises them.
        List()->SetIsItemClickEnabled(true);
        // An item assigned before the behaviour was attached had no list to be selected in.
        if (HasNavigationItem() && !SelectionIsNavigationItem()) {
            SetSelectedItem(_navigationItem);
        }
    }
}

void MenuListView::SetNavigationItem(const QVariant& item) {
    // The first half tells the unset marker from a real value, so the first assignment counts as a
    // change, even of a null value.
    if (HasNavigationItem() == !IsNoItem(item) && _navigationItem == item) {
        return;
    }
    _navigationItem = item;
    // Selecting comes before the signal, so handlers see the list already updated. An item the
    // list lacks clears the selection, and OnItemsChanged tries again when the count changes.
    if (!SelectionIsNavigationItem()) {
        SetSelectedItem(item);
    }
    emit navigationItemChanged();
}

void MenuListView::SetMenuName(const QString& name) {
    if (_menuName != name) {
        _menuName = name;
        emit menuNameChanged();
    }
}

void MenuListView::SetIsNavigationDefocussed(bool value) {
    if (_isNavigationDefocussed != value) {
        _isNavigationDefocussed = value;
        emit isNavigationDefocussedChanged();
    }
}

void MenuListView::SetAllowFocusNavigationOnKeyPress(bool value) {
    if (_allowFocusNavigationOnKeyPress != value) {
        _allowFocusNavigationOnKeyPress = value;
        emit allowFocusNavigationOnKeyPressChanged();
    }
}

void MenuListView::SetRightDisallowed(bool value) {
    if (_rightDisallowed != value) {
        _rightDisallowed = value;
        emit rightNavigationDisallowedForNavigationItemChangeChanged();
    }
}

void MenuListView::OnKeyDown(platform::xaml::KeyRoutedEventArgs* e) {
    _isMovingRightAfterNavigation = false;
    _debouncer.Stop();
    // Right on an uncommitted entry only commits it here; focus moves on release. After Down from
    // entry 1 to 2 and a quick Right, key-down commits 2 and key-up calls MoveRight(false).
    if (!SelectionIsNavigationItem() && e->Key() == VirtualKey::Right) {
        SetNavigationItem(SelectedItem());
        _isMovingRightAfterNavigation = true;
        e->SetHandled(true);
        return;
    }
    if (!SelectionIsNavigationItem() && e->Key() == VirtualKey::Left) {
        SetNavigationItem(SelectedItem());
    }
    // Everything else goes on to the list itself (arrows move the selection).
}

void MenuListView::OnKeyUp(platform::xaml::KeyRoutedEventArgs* e) {
    SetRightDisallowed(false);
    _debouncer.Stop();
    if (_isMovingRightAfterNavigation && e->Key() == VirtualKey::Right) {
        _isMovingRightAfterNavigation = false;
        e->SetHandled(true);
        MoveRight(false);
        return;
    }
    _isMovingRightAfterNavigation = false;
    if (DebounceRequired(e->Key())) {
        // Started on release, so holding Down through many entries commits none until the key is
        // let go. The QPointer covers a menu destroyed during the wait.
        _debouncer.DebounceAction([self = QPointer<MenuListView>(this)] {
            if (self) {
                self->OnNavigationReady();
            }
        });
    }
}

bool MenuListView::DebounceRequired(VirtualKey key) const {
    if (SelectionIsNavigationItem()) {
        return false;
    }
    switch (key) {
        case VirtualKey::Up:
        case VirtualKey::PageUp:
        case VirtualKey::Down:
        case VirtualKey::PageDown:
        case VirtualKey::GamepadRightTrigger:
        case VirtualKey::GamepadLeftTrigger:
            return true;
        default:
            return false;
    }
}

void MenuListView::OnNavigationReady() {
    const QVariant selected = SelectedItem();
    // With nothing selected, the last committed entry stands.
    if (!selected.isNull()) {
        SetNavigationItem(selected);
    }
}

void MenuListView::MoveRight(bool force) {
    // A refusal leaves the flag set until a later key release, click or move, or until the list
    // loses focus.
    if (!force && !_allowFocusNavigationOnKeyPress) {
        SetRightDisallowed(true);
        return;
    }
    QQuickItem* view = View();
    platform::xaml::FocusManager::TryMoveFocus(platform::xaml::FocusNavigationDirection::Right,
                                               view ? view->window() : nullptr);
    SetRightDisallowed(false);
}

void MenuListView::OnItemClick() {
    SetRightDisallowed(false);
    // Read before Stop, which ends the wait.
    const bool wasPending = _debouncer.IsActive();
    _debouncer.Stop();
    // A wait was still running although the entry is already committed: move now, and only if
    // permitted.
    if (wasPending && SelectionIsNavigationItem()) {
        MoveRight(false);
    } else if (SelectionIsNavigationItem()) {
        // A click on the current entry: move on once the click has been handled everywhere.
        TimerHelper::Delay([self = QPointer<MenuListView>(this)] {
            if (self) {
                self->MoveRight(true);
            }
        });
    } else {
        // Commit first, then move if allowed; only the delayed move above ignores
        // allowFocusNavigationOnKeyPress.
        SetNavigationItem(SelectedItem());
        MoveRight(false);
    }
    _isMovingRightAfterNavigation = false;
}

void MenuListView::OnItemsChanged() {
    MenuListBase::OnItemsChanged();
    // Entries may arrive after the navigation entry was set: select it once it is there.
    if (HasNavigationItem() && !SelectionIsNavigationItem()) {
        SetSelectedItem(_navigationItem);
    }
}

void MenuListView::OnLostFocus() {
    // The base call refreshes isActive, so it comes first; focus passing between entries leaves
    // the list active and the flag false.
    MenuListBase::OnLostFocus();
    SetIsNavigationDefocussed(!IsActive());
    if (!IsActive()) {
        SetRightDisallowed(false);
    }
}

}  // namespace rewinda::uikit
