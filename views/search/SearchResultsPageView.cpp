/*
 * Moves focus between the query field and the result grid, and shows or hides the on-screen
 * keyboard along the way. The controls are looked up once the layout is complete, and their routed
 * events then lead to the handlers here. Enter, Down and the keyboard's closing lead towards the
 * results, while an empty grid sends focus back to the field. Arriving enables search; leaving
 * disables it and, except on the way to a brand, clears the query.
 */
#include "views/search/SearchResultsPageView.h"

#include "app/ViewModelLocator.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/InputPane.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/UiThread.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"
#include "uikit/menus/MultiLevelMenuContainer.h"

namespace rewinda::views {

using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using platform::xaml::RoutedEvents;
using platform::xaml::VirtualKey;

SearchResultsPageView::SearchResultsPageView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(app::ViewModelLocator::CreateViewModel<shell::SearchResultsPageViewModel>());
    // After typing on an on-screen keyboard, closing it lands on the first result.
    if (auto* pane = platform::xaml::InputPane::GetForCurrentView()) {
        connect(pane, &platform::xaml::InputPane::hiding, this, &SearchResultsPageView::FocusOnFirstItem);
    }
}

shell::SearchResultsPageViewModel* SearchResultsPageView::Vm() const {
    return qobject_cast<shell::SearchResultsPageViewModel*>(ViewModel());
}

void SearchResultsPageView::componentComplete() {
    CoreView::componentComplete();
    // Named children can be looked up only after the base call has completed the component. Either
    // lookup may give null, so the handlers test both pointers before use.
    searchTextBox = qobject_cast<QQuickItem*>(FindName(QStringLiteral("searchTextBox")));
    itemGridView = qobject_cast<QQuickItem*>(FindName(QStringLiteral("itemGridView")));
    if (searchTextBox) {
        auto* events = RoutedEvents::For(searchTextBox);
        connect(events, &RoutedEvents::gotFocus, this, &SearchResultsPageView::searchTextBox_GotFocus);
        connect(events, &RoutedEvents::keyDown, this, &SearchResultsPageView::searchTextBox_KeyDown);
    }
    if (itemGridView) {
        connect(RoutedEvents::For(itemGridView), &RoutedEvents::gotFocus, this,
                &SearchResultsPageView::ItemGridView_GotFocus);
    }
    // Focus handed to the page itself (the menu entering its content) goes to the query field.
    if (auto* container = qobject_cast<uikit::MultiLevelMenuContainer*>(
            FindName(QStringLiteral("multiLevelMenuContainer")))) {
        container->ForwardFocusFrom(this);
    }
}

void SearchResultsPageView::searchTextBox_GotFocus() {
    if (auto* pane = platform::xaml::InputPane::GetForCurrentView()) {
        pane->TryShow();
    }
}

void SearchResultsPageView::searchTextBox_KeyDown(platform::xaml::KeyRoutedEventArgs* e) {
    // Enter stays unhandled, so the field and the query binding still see it; focus moves once they
    // have, or the key would reach the result that takes focus and open it.
    if (e->Key() == VirtualKey::Enter) {
        if (auto* pane = platform::xaml::InputPane::GetForCurrentView()) {
            pane->TryHide();
        }
        // The capture copies the weak pointer, so a grid destroyed before the posted work runs is
        // skipped. If the grid has no items, ItemGridView_GotFocus returns the focus to the field.
        platform::xaml::UiThread::Post([grid = itemGridView] {
            if (grid) {
                FocusManager::Focus(grid, FocusState::Programmatic);
            }
        });
    }
    if (e->Key() == VirtualKey::Down) {
        // Marked as handled so that the key is not also acted on elsewhere once focus has moved.
        e->SetHandled(true);
        FocusOnFirstItem();
    }
}

void SearchResultsPageView::ItemGridView_GotFocus() {
    // An empty grid offers nothing to select, so focus would be stuck on a blank area.
    if (itemGridView && searchTextBox && platform::xaml::ListViewBase::For(itemGridView)->Count() == 0) {
        FocusManager::Focus(searchTextBox, FocusState::Programmatic);
    }
}

void SearchResultsPageView::FocusOnFirstItem() {
    if (!itemGridView) {
        return;
    }
    auto* grid = platform::xaml::ListViewBase::For(itemGridView);
    if (grid->Count() == 0) {
        return;
    }
    // An item can exist before its container does. Selection and focus then both stay as they are,
    // so they do not drift apart.
    if (QQuickItem* container = grid->ContainerFromIndex(0)) {
        grid->SetSelectedIndex(0);
        FocusManager::Focus(container, FocusState::Programmatic);
    }
}

void SearchResultsPageView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    // Needed on every arrival, because OnNavigatingFrom switched search off when the page was last
    // left.
    SetIsSearchEnabled(true);
    CoreView::OnNavigatedTo(e);
}

void SearchResultsPageView::OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) {
    if (auto* vm = Vm()) {
        // The view model hears of the departure while it still holds the query; clearing comes
        // after. Leaving for MenuView empties the text, for example, while leaving for
        // BrandHubView keeps it.
        vm->OnNavigatingFrom();
        // Going to a brand keeps the query, so that Back shows the same results.
        if (e.SourcePageType != u"BrandHubView") {
            vm->SetQueryText(QStringLiteral(""));
        }
    }
    SetIsSearchEnabled(false);
    CoreView::OnNavigatingFrom(e);
}

void SearchResultsPageView::OnNotifyPageBeingRecycled(platform::xaml::NavigationMode navigationMode,
                                                      const shell::ObjectDictionaryPtr& pageState) {
    (void)navigationMode;
    (void)pageState;
}

void SearchResultsPageView::SetIsSearchEnabled(bool value) {
    // The flag starts as true, so the first arrival emits no signal.
    if (_isSearchEnabled != value) {
        _isSearchEnabled = value;
        Q_EMIT isSearchEnabledChanged();
    }
}

}  // namespace rewinda::views
