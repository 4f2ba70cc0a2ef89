/*
 * Ties a list's focus to the visual states of its item containers. Lost focus and count changes
 * recompute isActive through FocusIsInside, while gained focus sets it straight to true. A change
 * of isActive, a new selection and the view's loading each run ApplyIsActiveState over the
 * containers. Where a subclass asks for it, a missing container stops that pass and a timer runs
 * it again, with at most one timer pending.
 */
#include "uikit/menus/MenuListBase.h"

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/VisualStateManager.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::FocusManager;
using platform::xaml::ListViewBase;
using platform::xaml::RoutedEvents;

MenuListBase::MenuListBase(QObject* parent) : Behavior(parent) {}

// The timer callback captures this, so a pending retry must not outlive the object.
MenuListBase::~MenuListBase() {
    StopRetry();
}

QQuickItem* MenuListBase::View() const {
    return _list ? _list->View() : nullptr;
}

QVariant MenuListBase::SelectedItem() const {
    return _list ? _list->SelectedItem() : QVariant();
}

void MenuListBase::SetSelectedItem(const QVariant& item) {
    if (!_list) {
        return;
    }
    // If equal items occur twice, the lower index is selected.
    for (int i = 0; i < _list->Count(); ++i) {
        if (_list->ItemAt(i) == item) {
            _list->SetSelectedIndex(i);
            return;
        }
    }
    _list->SetSelectedIndex(-1);
}

void MenuListBase::SetIsActive(bool value) {
    if (_isActive != value) {
        _isActive = value;
        emit isActiveChanged();
        ApplyIsActiveState();
    }
}

void MenuListBase::OnAttached() {
    _list = ListViewBase::For(AssociatedObject());
    QQuickItem* view = View();
    if (view == nullptr) {
        return;
    }
    Track(connect(_list, &ListViewBase::selectionChanged, this, [this] { ApplyIsActiveState(); }));
    Track(connect(platform::xaml::Lifecycle::For(view), &platform::xaml::Lifecycle::loaded, this,
                  [this] { ApplyIsActiveState(); }));
    // The view is known only as a QQuickItem, so countChanged is bound by name; OnItemsChanged
    // must stay a slot without parameters. Being virtual, it runs a subclass's override.
    Track(connect(view, SIGNAL(countChanged()), this, SLOT(OnItemsChanged())));
    Track(connect(_list, &ListViewBase::itemClick, this, [this] { OnItemClick(); }));
    auto* events = RoutedEvents::For(view);
    Track(connect(events, &RoutedEvents::keyDown, this, [this](auto* e) { OnKeyDown(e); }));
    Track(connect(events, &RoutedEvents::keyUp, this, [this](auto* e) { OnKeyUp(e); }));
    Track(connect(events, &RoutedEvents::gotFocus, this, [this] { OnGotFocus(); }));
    Track(connect(events, &RoutedEvents::lostFocus, this, [this] { OnLostFocus(); }));
    // The template is in place: the list is active when focus already lies in it.
    SetIsActive(FocusIsInside());
}

void MenuListBase::OnDetaching() {
    StopRetry();
    _list = nullptr;
}

bool MenuListBase::FocusIsInside() const {
    QQuickItem* view = View();
    QQuickItem* focused = view ? FocusManager::GetFocusedElement(view->window()) : nullptr;
    return focused != nullptr && (focused == view || VisualTreeUtility::IsChild(focused, view));
}

void MenuListBase::OnGotFocus() {
    // Tested before SetIsActive(true), while false still marks an inactive list; in an active list
    // focus stays on the entry that received it.
    if (!_isActive && _list) {
        if (QQuickItem* container = _list->ContainerFromIndex(_list->SelectedIndex())) {
            FocusManager::Focus(container, platform::xaml::FocusState::Programmatic);
        }
    }
    SetIsActive(true);
}

void MenuListBase::OnLostFocus() {
    // Focus may have passed to another entry of the same list, so ask where it is now.
    SetIsActive(FocusIsInside());
}

void MenuListBase::OnItemsChanged() {
    SetIsActive(FocusIsInside());
}

void MenuListBase::StopRetry() {
    if (_dt != platform::system::Scheduler::kNoTimer) {
        platform::xaml::UiThread::Scheduler().Cancel(
            std::exchange(_dt, platform::system::Scheduler::kNoTimer));
    }
}

void MenuListBase::ApplyIsActiveState(std::optional<int> retryCount) {
    // A fresh call replaces a pending retry and starts counting from 0 again.
    StopRetry();
    if (!_list) {
        return;
    }
    const QString base = _isActive ? QStringLiteral("Active") : QStringLiteral("NotActive");
    const int selected = _list->SelectedIndex();
    for (int i = 0; i < _list->Count(); ++i) {
        QQuickItem* container = _list->ContainerFromIndex(i);
        if (container == nullptr) {
            if (!RetriesMissingContainers()) {
                continue;
            }
            const int count = retryCount.value_or(0);
            // Counts 0 to 9 each schedule another pass and 10 gives up, so waiting ends after
            // about 100 ms at 10 ms apiece; entries beyond the gap then keep their old state.
            if (count >= kMaxRetries) {
                return;
            }
            _dt = platform::xaml::UiThread::Scheduler().Schedule(kRetryInterval, [this, count] {
                // The timer has fired, so its id is dropped before the next pass calls StopRetry,
                // which would otherwise cancel a spent id.
                _dt = platform::system::Scheduler::kNoTimer;
                ApplyIsActiveState(count + 1);
            });
            return;
        }
        const bool isSelected = i == selected && !_list->ItemAt(i).isNull();
        platform::xaml::VisualStateManager::GoToState(
            container, isSelected ? base + QStringLiteral("Selected") : base, true);
    }
}

}  // namespace rewinda::uikit
