/*
 * Each item button reports itself through buttonLoaded, which files it in the slot of its slice
 * item and announces the row once every slot is filled. The first report for a new view model
 * rebuilds the slots and the indicator dots, which have the same length. Keys then pick a
 * neighbouring slot, and SelectItemInternal moves the offset, current button, index and dots
 * together. Slots are weak pointers, so one reads as null before its button loads and after it is
 * destroyed.
 */
#include "views/home/HomeHeroSliceXboxView.h"

#include <QQuickWindow>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/XYFocus.h"
#include "platform/xaml/XamlTypes.h"
#include "shell/viewmodels/QmlOwnership.h"

namespace rewinda::views {

using platform::xaml::VirtualKey;

HomeHeroSliceXboxView::HomeHeroSliceXboxView(QQuickItem* parent) : QQuickItem(parent) {
    // A focus scope: focus given to the carousel goes back to the button it last had.
    setFlag(ItemIsFocusScope);
    connect(platform::xaml::RoutedEvents::For(this), &platform::xaml::RoutedEvents::gotFocus, this,
            [this](platform::xaml::RoutedEventArgs* e) { onGotFocus(e->OriginalSource()); });
}

void HomeHeroSliceXboxView::SetSliceViewModelObject(QObject* value) {
    auto* model = qobject_cast<shell::HomeSliceViewModel*>(value);
    // Only the model changes here. Slots, count and dots still describe the previous one until the
    // next buttonLoaded notices the difference.
    if (_dataContext != model) {
        _dataContext = model;
        Q_EMIT sliceViewModelChanged();
    }
}

QList<QQuickItem*> HomeHeroSliceXboxView::GetButtons() const {
    QList<QQuickItem*> list;
    if (!hasButtons) {
        return list;
    }
    for (const auto& button : buttons) {
        list.append(button.data());
    }
    return list;
}

int HomeHeroSliceXboxView::IndexOf(const QQuickItem* button) const {
    // Unfilled slots hold null as well, so a null button must not be compared with them; it gives
    // -1.
    for (int i = 0; i < buttons.size(); ++i) {
        if (button != nullptr && buttons[i].data() == button) {
            return i;
        }
    }
    return -1;
}

void HomeHeroSliceXboxView::SelectItem(QQuickItem* button, bool focus) {
    SelectItemInternal(IndexOf(button), focus);
}

void HomeHeroSliceXboxView::SelectItemInternal(int index, bool focus) {
    if (index < 0 || index >= buttons.size()) {
        return;
    }
    MoveToIndex(index);
    // The slot may still be empty. The index, offset and dot move all the same, and only the focus
    // step is skipped.
    currentButton = buttons[index];
    if (focus && currentButton) {
        platform::xaml::FocusManager::Focus(currentButton, platform::xaml::FocusState::Programmatic);
    }
    currentIndex = index;
    Q_EMIT currentIndexChanged();
    for (const auto& item : selectableItems) {
        item->SetIsSelected(false);
    }
    // Safe to index with the range checked above, since dots and slots are both built from
    // sliceItemsCount.
    selectableItems[index]->SetIsSelected(true);
}

// The offset is negative as the row slides left: index 0 gives 0, index 1 gives -504 + 52 = -452,
// and index 2 gives -1008 + 52 = -956.
void HomeHeroSliceXboxView::MoveToIndex(int index) {
    // The item before the selected one stays in view by a sliver; the first sits flush.
    _targetOffset = -kSlideWidth * index + (index != 0 ? kPreviousSlideVisible : 0);
    Q_EMIT targetOffsetChanged();
}

std::optional<int> HomeHeroSliceXboxView::GetNext() const {
    // Without a current button this is -1, so the next index is 0, or none in an empty carousel.
    // With three slots, index 2 has no next.
    const int i = IndexOf(currentButton);
    if (i < buttons.size() - 1) {
        return i + 1;
    }
    return std::nullopt;
}

std::optional<int> HomeHeroSliceXboxView::GetPrevious() const {
    const int i = IndexOf(currentButton);
    if (i > 0) {
        return i - 1;
    }
    return std::nullopt;
}

void HomeHeroSliceXboxView::buttonLoaded(QQuickItem* button, QObject* item) {
    auto* vm = _dataContext.data();
    // hasButtons covers the very first call, when both pointers may be null and so compare equal.
    // A missing count is taken as 0, which leaves no slots.
    if (vm != sliceViewModel || !hasButtons) {
        sliceViewModel = vm;
        sliceItemsCount = vm ? vm->SliceItemsCount().value_or(0) : 0;
        buttons = QList<QPointer<QQuickItem>>(sliceItemsCount);
        hasButtons = true;
        selectableItems.clear();
        for (int i = 0; i < sliceItemsCount; ++i) {
            selectableItems.append(std::make_shared<SelectableItem>());
        }
        Q_EMIT buttonsRebuilt();
    }
    int index = -1;
    if (vm && vm->Slice()) {
        const auto items = vm->Slice()->SliceItems();
        for (int i = 0; i < items.size(); ++i) {
            // Items are matched by address, so two items with equal content still get their own
            // slots.
            if (items[i].get() == item) {
                index = i;
                break;
            }
        }
    }
    // An item outside the row, or past its count, has no slot.
    if (index < 0 || index >= buttons.size()) {
        return;
    }
    buttons[index] = button;
    // Up never leaves the carousel; Right and Left inside it are the key handler's, and Left on the first
    // item and Down use the platform's navigation.
    auto* xy = platform::xaml::XYFocus::For(button);
    xy->SetRight(button);
    xy->SetUp(button);
    if (index != 0) {
        xy->SetLeft(button);
    }
    // Selection waits for the first item's button. A rebuild leaves currentIndex as it was, so it
    // is checked against the new row, which may be shorter.
    if (index == 0 && currentIndex < buttons.size()) {
        currentButton = buttons[currentIndex];
        selectableItems[currentIndex]->SetIsSelected(true);
        // Focus that reached the carousel before its buttons did goes on to them now.
        if (window() != nullptr && window()->activeFocusItem() == this) {
            onGotFocus(this);
        }
    }
    // Counts filled slots instead of calls: in a row of three, reports for items 0, 1 and 1 again
    // fill two, and the signal waits for item 2. A button that reloads later raises the signal
    // again.
    int filled = 0;
    for (const auto& slot : buttons) {
        filled += slot ? 1 : 0;
    }
    if (filled == sliceItemsCount) {
        Q_EMIT ButtonsLoaded(this);
    }
}

bool HomeHeroSliceXboxView::buttonKeyDown(QQuickItem* button, int key) {
    (void)button;
    if (key == int(VirtualKey::GamepadRightTrigger) || key == int(VirtualKey::End)) {
        platform::xaml::FocusManager::TryMoveFocus(platform::xaml::FocusNavigationDirection::Down);
        return true;
    }
    std::optional<int> target;
    if (key == int(VirtualKey::Right)) {
        target = GetNext();
    } else if (key == int(VirtualKey::Left)) {
        target = GetPrevious();
    }
    if (!target) {
        // At either end the key is left to the platform. Left on the first item can therefore
        // leave the carousel, while Right on the last finds the button itself as its right
        // neighbour.
        return false;
    }
    SelectItemInternal(*target, true);
    return true;
}

void HomeHeroSliceXboxView::buttonClick(QObject* item) {
    if (_dataContext) {
        _dataContext->NavigateToBrandCommand()->Execute(QVariant::fromValue(item));
    }
}

bool HomeHeroSliceXboxView::onGotFocus(QQuickItem* originalSource) {
    if (!hasButtons) {
        return false;
    }
    // A button that already has focus is left alone, which also stops the focus set below from
    // being redirected again. The empty check protects buttons[0].
    if (IndexOf(originalSource) >= 0 || buttons.isEmpty()) {
        return false;
    }
    QQuickItem* target = currentButton ? currentButton.data() : buttons[0].data();
    if (target != nullptr) {
        platform::xaml::FocusManager::Focus(target, platform::xaml::FocusState::Programmatic);
    }
    // True even if the target slot is still empty; buttonLoaded calls this again when the first
    // item's button arrives and the carousel itself has the focus.
    return true;
}

QVariantList HomeHeroSliceXboxView::SelectableItemObjects() const {
    QVariantList list;
    for (const auto& item : selectableItems) {
        list.append(QVariant::fromValue(shell::CppOwned(item)));
    }
    return list;
}

}  // namespace rewinda::views
