/*
 * Exposes the menus, their selection, the sponsor images and the search box to QML. The state is
 * held as shared pointers, lists and plain values. A second set of accessors, with names ending in
 * Object or Objects, presents it as the QObject pointers and variant lists that the properties
 * need. The selection has two properties, one written directly and one through a debouncer, and
 * both read the same field. Search keeps a full and a limited collection of suggestions, together
 * with a counter that tells the newest request from earlier ones.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <memory>

#include "data/cms/ads/IQzOnPageAdvertisingService.h"
#include "data/cms/providers/ISearchDataProvider.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/models/MenuItem.h"
#include "platform/Event.h"
#include "platform/di/Container.h"
#include "platform/mvvm/ObservableCollection.h"
#include "platform/mvvm/RelayCommand.h"
#include "shell/navigation/INavigationService.h"
#include "shell/services/IDesignModeService.h"
#include "shell/services/IValueDebounce.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "shell/viewmodels/menu/SearchResultItem.h"

namespace rewinda::shell {

using MenuItemList = QList<std::shared_ptr<data::MenuItem>>;
using SearchResultCollection = platform::mvvm::ObservableCollection<std::shared_ptr<SearchResultItem>>;
using MenuItemCollection = platform::mvvm::ObservableCollection<std::shared_ptr<data::MenuItem>>;

// The menu shell: the entries of the console, wide and narrow menus, the sponsor images, navigation
// when an entry is chosen, the selection kept in step with navigation started elsewhere, and the
// type-ahead search of the menu's search box.
class MenuViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QString queryText READ QueryText WRITE SetQueryText NOTIFY queryTextChanged)
    Q_PROPERTY(
        bool isNothingToShow READ IsNothingToShow WRITE SetIsNothingToShow NOTIFY isNothingToShowChanged)
    Q_PROPERTY(QObject* searchResults READ SearchResultsObject CONSTANT)
    Q_PROPERTY(QObject* limitedSearchResults READ LimitedSearchResultsObject CONSTANT)
    Q_PROPERTY(QObject* xboxMenuItems READ XboxMenuItemsObject CONSTANT)
    Q_PROPERTY(QVariantList narrowScreenMenuItems READ NarrowScreenMenuItemObjects NOTIFY
                   narrowScreenMenuItemsChanged)
    Q_PROPERTY(
        QVariantList wideScreenMenuItems READ WideScreenMenuItemObjects NOTIFY wideScreenMenuItemsChanged)
    Q_PROPERTY(QObject* selectedMenuItem READ SelectedMenuItemObject WRITE SetSelectedMenuItemObject NOTIFY
                   selectedMenuItemChanged)
    Q_PROPERTY(QObject* selectedMenuItemDebounce READ SelectedMenuItemObject WRITE
                   SetSelectedMenuItemDebounceObject NOTIFY selectedMenuItemDebounceChanged)
    Q_PROPERTY(
        QObject* selectedSearchResult READ SelectedSearchResultObject NOTIFY selectedSearchResultChanged)
    Q_PROPERTY(QUrl appSponsorImageSource READ AppSponsorImageSource NOTIFY appSponsorImageSourceChanged)
    Q_PROPERTY(QUrl appVerticalSponsorImageSource READ AppVerticalSponsorImageSource NOTIFY
                   appVerticalSponsorImageSourceChanged)
    Q_PROPERTY(QUrl appHorizontalSponsorImageSource READ AppHorizontalSponsorImageSource NOTIFY
                   appHorizontalSponsorImageSourceChanged)
    Q_PROPERTY(QObject* selectSearchItemCommand READ SelectSearchItemCommandObject CONSTANT)
    Q_PROPERTY(QObject* menuClickCommand READ MenuClickCommandObject CONSTANT)

public:
    using Inject =
        platform::di::Deps<IDesignModeService, ValueDebounceFactory, INavigationService,
                           data::ISearchDataProvider, data::IQzOnPageAdvertisingService, data::IDeviceFamily>;

    // Holds the same number as SearchTermMaxLength of SearchResultsPageViewModel. They are
    // separate constants, so a change to one does not reach the other.
    static constexpr int searchTermMaxLength = 50;
    static constexpr int limitedScreenSearchResultsLimit = 5;
    // The pop-up shows six suggestions.
    static constexpr int kLimitedSearchResultsShown = 6;
    // The sizes come in pairs of width and height, one pair for each sponsor image URL of this
    // class. 400 by 144 and 132 by 32 are wider than high, while 64 by 92 is upright, so a picture
    // made for one pair does not fit the shape of another.
    static constexpr int XboxAppSponsorImageWidth = 400;
    static constexpr int XboxAppSponsorImageHeight = 144;
    static constexpr int DesktopHorizontalAppSponsorImageWidth = 132;
    static constexpr int DesktopHorizontalAppSponsorImageHeight = 32;
    static constexpr int DesktopVerticalAppSponsorImageWidth = 64;
    static constexpr int DesktopVerticalAppSponsorImageHeight = 92;

    // The navigation parameter of the wide menu's search entry: it opens the search box, not a page.
    class OnScreenSearch : public QObject {
    public:
        using QObject::QObject;
    };

    // The parameters stand in the same order as the types listed in Inject, so a new dependency
    // has to be added at the same place in both. Neither the design mode service nor the debouncer
    // factory has a field of its own; what is kept from the debouncing side is a single
    // IValueDebounce.
    MenuViewModel(std::shared_ptr<IDesignModeService> designModeService,
                  std::shared_ptr<ValueDebounceFactory> debouncerFact,
                  std::shared_ptr<INavigationService> navigationService,
                  std::shared_ptr<data::ISearchDataProvider> searchDataProvider,
                  std::shared_ptr<data::IQzOnPageAdvertisingService> onPageAdvertisingService,
                  std::shared_ptr<data::IDeviceFamily> deviceFamily);
    ~MenuViewModel() override;

    // Builds the menus and selects "Home", which opens the home page.
    void OnLoaded() override;
    using CoreViewModel::BindToData;
    // The menu uses no navigation parameter, so the data is dropped. The using-declaration above
    // is needed because this override would otherwise hide any other BindToData overload of the
    // base class from callers of this type.
    void BindToData(const QVariant& data) override { (void)data; }

    // Takes the design mode service as an argument because the class does not store it.
    std::shared_ptr<data::MenuItem> BuildMenu(const std::shared_ptr<IDesignModeService>& designModeService);
    void OnMenuClick(const QVariant& parameter);
    void NavigateToSubpage(const std::shared_ptr<data::MenuItem>& item);
    void Search(const QString& term);
    // Called when the search pop-up closes: reports an abandoned search and ends the search visit.
    Q_INVOKABLE void OnSearchEnd();
    // Static, so it depends on its arguments alone. Unlike the function of the same name in
    // SearchResultsPageViewModel, it has no output argument to tell the caller whether anything
    // was cut off.
    static QString TruncateString(const QString& value, int maximumLength);

    QString QueryText() const { return _queryText; }
    void SetQueryText(const QString& value);
    bool IsNothingToShow() const { return _isNothingToShow; }
    void SetIsNothingToShow(bool value);
    const std::shared_ptr<SearchResultItem>& SelectedSearchResult() const { return _selectedSearchResult; }
    // Open to C++ callers only: the selectedSearchResult property has no WRITE function, so QML
    // can read the chosen suggestion but cannot set it.
    void SetSelectedSearchResult(std::shared_ptr<SearchResultItem> value);
    const std::shared_ptr<data::MenuItem>& SelectedMenuItem() const { return _selectedMenuItem; }
    // The typed way in for C++ code. QML has only bare object pointers to give, and therefore goes
    // through SetSelectedMenuItemObject.
    void SetSelectedMenuItem(std::shared_ptr<data::MenuItem> value);
    // The last value of a burst of selections is applied once the debouncer's delay has passed.
    void SetSelectedMenuItemDebounce(std::shared_ptr<data::MenuItem> value);
    const MenuItemList& NarrowScreenMenuItems() const { return _narrowScreenMenuItems; }
    // The list is handed over as a whole. QML sees a plain variant list, which cannot announce its
    // own changes, so narrowScreenMenuItemsChanged is what makes a binding read it again.
    void SetNarrowScreenMenuItems(MenuItemList value);
    const MenuItemList& WideScreenMenuItems() const { return _wideScreenMenuItems; }
    void SetWideScreenMenuItems(MenuItemList value);
    QUrl AppSponsorImageSource() const { return _appSponsorImageSource; }
    void SetAppSponsorImageSource(const QUrl& value);
    QUrl AppVerticalSponsorImageSource() const { return _appVerticalSponsorImageSource; }
    void SetAppVerticalSponsorImageSource(const QUrl& value);
    QUrl AppHorizontalSponsorImageSource() const { return _appHorizontalSponsorImageSource; }
    void SetAppHorizontalSponsorImageSource(const QUrl& value);
    // Gives out the collection itself, not a copy. The matching property is CONSTANT, so a binding
    // keeps the object it read first: new suggestions have to go into this same collection,
    // because a replacement object would not reach the view. The limited results and the console
    // menu follow the same rule.
    const std::shared_ptr<SearchResultCollection>& SearchResults() const { return _searchResults; }
    const std::shared_ptr<SearchResultCollection>& LimitedSearchResults() const {
        return _limitedSearchResults;
    }
    const std::shared_ptr<MenuItemCollection>& XboxMenuItems() const { return _xboxMenuItems; }
    const std::shared_ptr<platform::mvvm::RelayCommand>& SelectSearchItemCommand() const {
        return selectSearchItemCommand;
    }
    const std::shared_ptr<platform::mvvm::RelayCommand>& MenuClickCommand() const { return menuClickCommand; }

    QObject* SearchResultsObject() const;
    QObject* LimitedSearchResultsObject() const;
    QObject* XboxMenuItemsObject() const;
    // Returns a list by value, so what QML holds is a snapshot that does not follow later changes
    // to the menu.
    QVariantList NarrowScreenMenuItemObjects() const;
    QVariantList WideScreenMenuItemObjects() const;
    // Read by both selectedMenuItem and selectedMenuItemDebounce. These properties differ in their
    // setter and in their signal, so a binding to one is not woken by the signal of the other.
    QObject* SelectedMenuItemObject() const;
    void SetSelectedMenuItemObject(QObject* value);
    void SetSelectedMenuItemDebounceObject(QObject* value);
    QObject* SelectedSearchResultObject() const;
    QObject* SelectSearchItemCommandObject() const;
    QObject* MenuClickCommandObject() const;

signals:
    void queryTextChanged();
    void isNothingToShowChanged();
    void narrowScreenMenuItemsChanged();
    void wideScreenMenuItemsChanged();
    void selectedMenuItemChanged();
    void selectedMenuItemDebounceChanged();
    void selectedSearchResultChanged();
    void appSponsorImageSourceChanged();
    void appVerticalSponsorImageSourceChanged();
    void appHorizontalSponsorImageSourceChanged();

private:
    // Takes the event's arguments without its sender, although the event type of _navigatedToken
    // passes both.
    void OnNavigated(const data::NavigatedEventArgs& e);
    // The request tag comes back with the answer so that it can be compared with _searchRequest.
    // If requests 3 and 4 are both under way, the counter stands at 4 and the answer tagged 3 is
    // out of date, even if it arrives last.
    void SearchResultsAvailable(const data::ContentList& results, const QString& query, quint64 request);
    void OnSelectSearchItem(const QVariant& parameter);
    void NavigateWith(const std::shared_ptr<data::MenuItem>& item);
    void RaiseSelection();
    // Leads from a bare object pointer, as the QML setters receive it, to a shared pointer, as the
    // selection is stored. Wrapping the bare pointer in a new shared pointer instead would give
    // the entry a second owner and delete it twice.
    std::shared_ptr<data::MenuItem> FindMenuItem(const QObject* object) const;

    // This field and the two flags below have the same names as those in
    // SearchResultsPageViewModel, where they decide when an abandoned search is reported.
    QString previousSearchTerm;
    bool isSearchTermModified = false;
    bool isNavigatingToBrand = false;
    std::shared_ptr<SearchResultCollection> _searchResults;
    std::shared_ptr<SearchResultCollection> _limitedSearchResults;
    std::shared_ptr<platform::mvvm::RelayCommand> selectSearchItemCommand;
    std::shared_ptr<SearchResultItem> _selectedSearchResult;
    std::shared_ptr<IValueDebounce> _selectedItemDebouncer;
    std::shared_ptr<INavigationService> _navigationService;
    std::shared_ptr<data::ISearchDataProvider> _searchDataProvider;
    std::shared_ptr<data::IQzOnPageAdvertisingService> _onPageAdvertisingService;
    std::shared_ptr<data::IDeviceFamily> _deviceFamily;
    QString currentAnalyticsPageName;
    MenuItemList _narrowScreenMenuItems;
    MenuItemList _wideScreenMenuItems;
    std::shared_ptr<MenuItemCollection> _xboxMenuItems;
    // Holds its own share of the entry, so replacing a menu list does not destroy the selected
    // entry, which may then be in none of the lists.
    std::shared_ptr<data::MenuItem> _selectedMenuItem;
    QString _queryText;
    QUrl _appSponsorImageSource;
    QUrl _appVerticalSponsorImageSource;
    QUrl _appHorizontalSponsorImageSource;
    bool _isNothingToShow = false;
    std::shared_ptr<platform::mvvm::RelayCommand> menuClickCommand;
    platform::Event<QObject*, const data::NavigatedEventArgs&>::Token _navigatedToken = 0;
    // Tags each search request, so that only the latest one's answer is shown.
    quint64 _searchRequest = 0;
};

}  // namespace rewinda::shell
