#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "views/base/CoreView.h"

namespace rewinda::shell {
class SearchResultsPageViewModel;
}

namespace rewinda::platform::xaml {
class KeyRoutedEventArgs;
}

namespace rewinda::views {

// The full search page: a query field over a grid of brands. The page shows and hides the on-screen
// keyboard, moves focus between the field and the results, and clears the query unless the viewer went
// to a brand.
class SearchResultsPageView : public CoreView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSearchEnabled READ IsSearchEnabled NOTIFY isSearchEnabledChanged)

public:
    explicit SearchResultsPageView(QQuickItem* parent = nullptr);

    shell::SearchResultsPageViewModel* Vm() const;
    bool IsSearchEnabled() const { return _isSearchEnabled; }

    // Focus on the first result, when there is one and its container exists.
    Q_INVOKABLE void FocusOnFirstItem();

signals:
    void isSearchEnabledChanged();

protected:
    void componentComplete() override;
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) override;
    void SavePageStateForRecycling(const shell::ObjectDictionaryPtr& pageState) override { (void)pageState; }
    void ClearPageStateHeldForRecycling(const shell::ObjectDictionaryPtr& pageState) override {
        (void)pageState;
    }
    void OnNotifyPageBeingRecycled(platform::xaml::NavigationMode navigationMode,
                                   const shell::ObjectDictionaryPtr& pageState) override;

private:
    void searchTextBox_GotFocus();
    void searchTextBox_KeyDown(platform::xaml::KeyRoutedEventArgs* e);
    void ItemGridView_GotFocus();
    void SetIsSearchEnabled(bool value);

    QPointer<QQuickItem> searchTextBox;
    QPointer<QQuickItem> itemGridView;
    bool _isSearchEnabled = true;
};

}  // namespace rewinda::views
