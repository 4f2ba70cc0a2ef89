#include "views/search/SearchResultsPageView.h"

#include "app/ViewModelLocator.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"

namespace rewinda::views {

SearchResultsPageView::SearchResultsPageView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(app::ViewModelLocator::CreateViewModel<shell::SearchResultsPageViewModel>());
}

shell::SearchResultsPageViewModel* SearchResultsPageView::Vm() const {
    return qobject_cast<shell::SearchResultsPageViewModel*>(ViewModel());
}

void SearchResultsPageView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    SetIsSearchEnabled(true);
    CoreView::OnNavigatedTo(e);
}

void SearchResultsPageView::OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) {
    if (auto* vm = Vm()) {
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
    if (_isSearchEnabled != value) {
        _isSearchEnabled = value;
        Q_EMIT isSearchEnabledChanged();
    }
}

}  // namespace rewinda::views
