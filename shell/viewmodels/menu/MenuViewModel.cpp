/*
 * Builds the navigation menu, keeps its selected entry in step with the pages shown, and runs the
 * search suggestions. Choosing an entry stores it and navigates with its parameter; in the other
 * direction, OnNavigated reads the navigation text and moves the selection without navigating
 * again. Each change of the query text clears the old suggestions and takes a new request number,
 * and an answer is shown only if its number and text are still current. The search methods also
 * share a few flags that decide which search messages are sent, and OnSearchEnd resets them.
 */
#include "shell/viewmodels/menu/MenuViewModel.h"

#include <QMetaObject>
#include <QPointer>

#include "data/foundation/Exception.h"
#include "data/foundation/models/AtoZLetterModel.h"
#include "shell/messages/SearchMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/CatchUpPageModel.h"
#include "shell/navigation/models/CategoriesPageModel.h"
#include "shell/navigation/models/CollectionsResultsPageModel.h"
#include "shell/navigation/models/HelpPageModel.h"
#include "shell/navigation/models/HomePageModel.h"
#include "shell/navigation/models/SearchModel.h"
#include "shell/navigation/models/SettingsPageModel.h"
#include "shell/navigation/models/VaultiaPageModel.h"
#include "shell/serialization/RecordTypeRegistry.h"
#include "shell/viewmodels/QmlOwnership.h"

namespace rewinda::shell {

namespace {

// OnNavigated looks for this name inside the navigation text, so it has to stay equal to the type
// name recorded there.
const QString kVaultiaPageModel = QStringLiteral("VaultiaPageModel");

// The parameter is both the target to open and the means by which later code recognises an entry,
// through its type.
std::shared_ptr<data::MenuItem> Entry(const char* text, std::shared_ptr<QObject> parameter) {
    return std::make_shared<data::MenuItem>(QString::fromUtf8(text), std::move(parameter));
}

// The list holds plain pointers, so the entries must stay alive in the member lists while it is in
// use.
QVariantList ToObjects(const MenuItemList& items) {
    QVariantList list;
    for (const auto& item : items) {
        list.append(QVariant::fromValue(CppOwned(item)));
    }
    return list;
}

// The type name the navigation text records for a parameter: the class name without its namespace.
QString EnvelopeTypeName(const QString& fullName) {
    // For "rewinda::shell::HomePageModel" the last separator is at 14, and the text from 16 on is
    // "HomePageModel". A name without a separator is returned whole.
    const qsizetype separator = fullName.lastIndexOf(QStringLiteral("::"));
    return separator < 0 ? fullName : fullName.mid(separator + 2);
}

}  // namespace

MenuViewModel::MenuViewModel(std::shared_ptr<IDesignModeService> designModeService,
                             std::shared_ptr<ValueDebounceFactory> debouncerFact,
                             std::shared_ptr<INavigationService> navigationService,
                             std::shared_ptr<data::ISearchDataProvider> searchDataProvider,
                             std::shared_ptr<data::IQzOnPageAdvertisingService> onPageAdvertisingService,
                             std::shared_ptr<data::IDeviceFamily> deviceFamily)
    : _searchResults(std::make_shared<SearchResultCollection>()),
      _limitedSearchResults(std::make_shared<SearchResultCollection>()),
      _xboxMenuItems(std::make_shared<MenuItemCollection>()) {
    (void)designModeService;
    // A factory pointer that holds an empty function is refused as well, since it is called below.
    if (!debouncerFact || !*debouncerFact) {
        throw data::ArgumentNullException(QStringLiteral("debouncerFact"));
    }
    if (!navigationService) {
        throw data::ArgumentNullException(QStringLiteral("navigationService"));
    }
    if (!searchDataProvider) {
        throw data::ArgumentNullException(QStringLiteral("searchDataProvider"));
    }
    if (!onPageAdvertisingService) {
        throw data::ArgumentNullException(QStringLiteral("onPageAdvertisingService"));
    }
    if (!deviceFamily) {
        throw data::ArgumentNullException(QStringLiteral("deviceFamily"));
    }
    _selectedItemDebouncer = (*debouncerFact)();
    _navigationService = std::move(navigationService);
    _searchDataProvider = std::move(searchDataProvider);
    _onPageAdvertisingService = std::move(onPageAdvertisingService);
    _deviceFamily = std::move(deviceFamily);
    // Subscribed only after all the checks: a constructor that throws gets no destructor call, so
    // nothing would remove the handler.
    _navigatedToken = _navigationService->Navigated().Subscribe(
        [this](QObject*, const data::NavigatedEventArgs& e) { OnNavigated(e); });
    menuClickCommand = std::make_shared<platform::mvvm::RelayCommand>(
        platform::mvvm::RelayCommand::Action([this](const QVariant& p) { OnMenuClick(p); }));
    selectSearchItemCommand = std::make_shared<platform::mvvm::RelayCommand>(
        platform::mvvm::RelayCommand::Action([this](const QVariant& p) { OnSelectSearchItem(p); }));
}

// The navigation handler captures a bare this, so it must be removed before the object goes away.
MenuViewModel::~MenuViewModel() {
    _navigationService->Navigated().Unsubscribe(_navigatedToken);
    if (_selectedItemDebouncer) {
        _selectedItemDebouncer->Stop();
    }
}

// BuildMenu returns a newly made home entry, so selecting it opens the home page on every load,
// even if the earlier home entry was selected.
void MenuViewModel::OnLoaded() {
    SetSelectedMenuItem(BuildMenu(nullptr));
}

// Asks for the sponsor images that suit the device, then fills all three menu lists from one set
// of entries. Because the lists share the same objects, an entry can be compared by pointer
// whichever list it came from.
std::shared_ptr<data::MenuItem> MenuViewModel::BuildMenu(
    const std::shared_ptr<IDesignModeService>& designModeService) {
    (void)designModeService;
    if (_deviceFamily->IsXbox()) {
        SetAppSponsorImageSource(_onPageAdvertisingService->GetAppSponsorshipUri(XboxAppSponsorImageWidth,
                                                                                 XboxAppSponsorImageHeight));
    } else {
        SetAppHorizontalSponsorImageSource(_onPageAdvertisingService->GetAppSponsorshipUri(
            DesktopHorizontalAppSponsorImageWidth, DesktopHorizontalAppSponsorImageHeight));
        SetAppVerticalSponsorImageSource(_onPageAdvertisingService->GetAppSponsorshipUri(
            DesktopVerticalAppSponsorImageWidth, DesktopVerticalAppSponsorImageHeight));
    }
    auto aToZLetter = std::make_shared<data::AtoZLetterModel>();
    aToZLetter->SetName(QStringLiteral("A"));
    const auto vaultia = Entry("Vaultia", std::make_shared<VaultiaPageModel>());
    const auto home = Entry("Home", std::make_shared<HomePageModel>());
    // Two entries share the text "Search". The OnScreenSearch one is in the wide list and is
    // caught by SetSelectedMenuItem; the SearchModel one is in the console list and navigates like
    // any other entry.
    const auto onScreenSearch = Entry("Search", std::make_shared<OnScreenSearch>());
    const auto search = Entry("Search", std::make_shared<SearchModel>());
    const auto categories = Entry("Categories", std::make_shared<CategoriesPageModel>());
    const auto boxSets = Entry("Box Sets", std::make_shared<CollectionsResultsPageModel>());
    const auto catchUp = Entry("Catch Up", std::make_shared<CatchUpPageModel>());
    const auto aToZ = Entry("A-Z", aToZLetter);
    const auto settings = Entry("Settings", std::make_shared<SettingsPageModel>());
    const auto help = Entry("Help & Info", std::make_shared<HelpPageModel>());

    // Built once per load: a second load replaces the console entries rather than adding to them.
    _xboxMenuItems->Clear();
    _xboxMenuItems->AddRange(
        MenuItemList{vaultia, home, categories, boxSets, catchUp, search, aToZ, settings, help});
    SetWideScreenMenuItems({onScreenSearch, home, categories, boxSets, catchUp, aToZ, settings, help});
    // Apart from the search box entry this equals the wide list. FindMenuItem relies on that and
    // does not look through the narrow one.
    SetNarrowScreenMenuItems({home, categories, boxSets, catchUp, aToZ, settings, help});
    return home;
}

// The item must not be null; both callers check it. An entry without a parameter navigates with
// its text instead.
void MenuViewModel::NavigateWith(const std::shared_ptr<data::MenuItem>& item) {
    if (NavigateTo()) {
        NavigateTo()(item->NavigationParameter() ? QVariant::fromValue(item->NavigationParameter())
                                                 : QVariant(item->Text()));
    }
    // The console's menu sections start a fresh history.
    if (_deviceFamily->IsXbox()) {
        _navigationService->ClearHistory();
    }
}

void MenuViewModel::RaiseSelection() {
    RaisePropertyChanged(u"SelectedMenuItem");
    RaisePropertyChanged(u"SelectedMenuItemDebounce");
}

// Setting the entry that is already selected does nothing, so a repeated click reaches the page
// through OnMenuClick. A null value clears the selection without navigating.
void MenuViewModel::SetSelectedMenuItem(std::shared_ptr<data::MenuItem> value) {
    if (value == _selectedMenuItem) {
        return;
    }
    // With Home selected, choosing this entry keeps Home in _selectedMenuItem and opens no page.
    if (value && dynamic_cast<OnScreenSearch*>(value->NavigationParameter().get()) != nullptr) {
        // The search entry opens the search box; bound lists are told again, once they have finished
        // their own selection change, that the earlier entry is still the selected one.
        QPointer<MenuViewModel> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self) {
                    self->RaiseSelection();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    // Stored before navigating, so that OnNavigated, if it runs during the navigation, already
    // compares with the new entry.
    _selectedMenuItem = std::move(value);
    if (_selectedMenuItem) {
        NavigateWith(_selectedMenuItem);
    }
    RaiseSelection();
}

// The selection changes when the debouncer calls back, and then follows the same path as a direct
// selection.
void MenuViewModel::SetSelectedMenuItemDebounce(std::shared_ptr<data::MenuItem> value) {
    QPointer<MenuViewModel> self(this);
    _selectedItemDebouncer->Debounce(std::move(value), [self](std::shared_ptr<data::MenuItem> item) {
        if (self) {
            self->SetSelectedMenuItem(std::move(item));
        }
    });
}

void MenuViewModel::OnMenuClick(const QVariant& parameter) {
    const auto object = NavigationParameter::ToObject(parameter);
    // Only a click on the entry already selected is handled here, because the selection setter
    // ignores that case. Clicks on other entries are left to the selection change, which would
    // otherwise navigate twice.
    if (object && object.get() == _selectedMenuItem.get()) {
        NavigateToSubpage(_selectedMenuItem);
    }
}

void MenuViewModel::NavigateToSubpage(const std::shared_ptr<data::MenuItem>& item) {
    if (item) {
        NavigateWith(item);
    }
}

void MenuViewModel::OnNavigated(const data::NavigatedEventArgs& e) {
    // Recorded even when the navigation has no parameter, since the search messages report this
    // page name.
    currentAnalyticsPageName = e.AnalyticsPageName();
    if (!e.Parameter().isValid() || e.Parameter().isNull()) {
        return;
    }
    const QString text = e.Parameter().toString();
    if (text.contains(kVaultiaPageModel)) {
        std::shared_ptr<data::MenuItem> entry;
        for (const auto& item : *_xboxMenuItems) {
            if (qobject_cast<VaultiaPageModel*>(item->NavigationParameter().get()) != nullptr) {
                entry = item;
                break;
            }
        }
        // Equal when the navigation came from the menu itself, as the selection was stored before
        // the page opened.
        if (entry == _selectedMenuItem) {
            return;
        }
        // The field is written directly, here and in the loop below, because SetSelectedMenuItem
        // would navigate again.
        _selectedMenuItem = entry;
        RaiseSelection();
        // The personal area starts a fresh history on the console only.
        if (_deviceFamily->IsXbox()) {
            _navigationService->ClearHistory();
        }
    }
    // Going back does not pass through the menu, so the entry is found by looking for its
    // parameter's type name in the navigation text. The first match in menu order wins.
    if (!_deviceFamily->IsXbox() && e.IsNavigatingBack()) {
        for (const auto& item : _narrowScreenMenuItems) {
            const QString typeName = EnvelopeTypeName(item->NavigationParameterTypeFullName());
            // Every text contains the empty string, so without the first test an entry with no
            // type name would match any page.
            if (!typeName.isEmpty() && text.contains(typeName, Qt::CaseSensitive)) {
                _selectedMenuItem = item;
                RaiseSelection();
                break;
            }
        }
    }
}

void MenuViewModel::SetQueryText(const QString& value) {
    // Stored before the search starts, because answers are compared with this text.
    _queryText = value;
    SetIsNothingToShow(false);
    if (!value.isNull()) {
        Search(value);
    }
    RaisePropertyChanged(u"QueryText");
}

void MenuViewModel::Search(const QString& term) {
    // The first time the text gets shorter, the longer term is reported as unsuccessful. Going
    // from "drama" to "dram" sends "drama"; going on to "dra" sends nothing, as the flag stays set
    // until OnSearchEnd. This has to come before the lists are cleared, because the message
    // carries their count.
    if (!isSearchTermModified && term.size() < previousSearchTerm.size()) {
        UnsuccessfullSearchMessage message;
        message.SetPageName(currentAnalyticsPageName);
        message.SetSearchTerm(previousSearchTerm);
        message.SetNumberOfResults(_searchResults->Count());
        message.SetIsSentOnExit(false);
        Messenger()->Send(message);
        isSearchTermModified = true;
    }
    _searchResults->Clear();
    _limitedSearchResults->Clear();
    SetSelectedSearchResult(nullptr);
    isNavigatingToBrand = false;
    previousSearchTerm = term;
    // Counted up even when the term turns out too short to search, so that answers still on their
    // way for the earlier term are dropped.
    const quint64 request = ++_searchRequest;
    const QString query = term.trimmed();
    // Measured after trimming: "a " counts as one character and sends no request.
    if (query.size() < 2) {
        return;
    }
    QPointer<MenuViewModel> self(this);
    // A failed suggestion search shows nothing.
    _searchDataProvider->GetSearchResults(
        TruncateString(query, searchTermMaxLength),
        [self, query, request](const data::ContentList& results) {
            if (self) {
                self->SearchResultsAvailable(results, query, request);
            }
        },
        [](const data::Error&) {});
}

void MenuViewModel::SearchResultsAvailable(const data::ContentList& results, const QString& query,
                                           quint64 request) {
    QPointer<MenuViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self, results, query, request] {
        // Checked on the UI thread, just before the lists change, so a newer search started while
        // this answer was waiting still wins.
        if (!self || query.isEmpty() || request != self->_searchRequest) {
            return;
        }
        // The number alone is not enough: setting a null query text starts no search and leaves
        // the counter as it was. The comparison ignores case and outer spaces.
        if (self->_queryText.isNull() ||
            query.compare(self->_queryText.trimmed(), Qt::CaseInsensitive) != 0) {
            return;
        }
        QList<std::shared_ptr<SearchResultItem>> items;
        for (const auto& result : results) {
            // Results of other content types are skipped, so "nothing to show" can be set even
            // when the provider returned something.
            if (auto brand = std::dynamic_pointer_cast<data::BrandModel>(result)) {
                items.append(std::make_shared<SearchResultItem>(brand, query));
            }
        }
        self->SetIsNothingToShow(items.isEmpty());
        // The latest answer replaces what is shown.
        self->_searchResults->Clear();
        self->_limitedSearchResults->Clear();
        self->_searchResults->AddRange(items);
        // If there are fewer results than the limit, mid returns them all.
        self->_limitedSearchResults->AddRange(items.mid(0, kLimitedSearchResultsShown));
    });
}

void MenuViewModel::OnSelectSearchItem(const QVariant& parameter) {
    const auto object = NavigationParameter::ToObject(parameter);
    const auto* item = qobject_cast<const SearchResultItem*>(object.get());
    if (item == nullptr) {
        return;
    }
    // Tells OnSearchEnd that the search led somewhere, so it does not report the same term as
    // unsuccessful.
    isNavigatingToBrand = true;
    SuccessfullSearchMessage message;
    message.SetPageName(currentAnalyticsPageName);
    message.SetSearchTerm(_queryText);
    message.SetNumberOfResults(_searchResults->Count());
    message.SetBrandName(item->Brand() ? item->Brand()->BrandWebSafeTitle() : QString());
    Messenger()->Send(message);
    if (NavigateTo() && item->Brand()) {
        NavigateTo()(QVariant::fromValue(item->Brand()));
    }
}

// Reports the remaining query as unsuccessful unless a result was chosen or the text is empty. The
// flags are reset in either case, so the next search can report a shortened term again.
void MenuViewModel::OnSearchEnd() {
    if (!isNavigatingToBrand && !_queryText.isEmpty()) {
        UnsuccessfullSearchMessage message;
        message.SetPageName(currentAnalyticsPageName);
        message.SetSearchTerm(_queryText);
        message.SetNumberOfResults(_searchResults->Count());
        message.SetIsSentOnExit(true);
        Messenger()->Send(message);
    }
    previousSearchTerm = QStringLiteral("");
    isNavigatingToBrand = false;
    isSearchTermModified = false;
}

// With a maximum of 5, "detective" becomes "detec"; a text of exactly 5 characters is returned as
// it is.
QString MenuViewModel::TruncateString(const QString& value, int maximumLength) {
    if (value.isEmpty() || value.size() <= maximumLength) {
        return value;
    }
    return value.left(maximumLength);
}

void MenuViewModel::SetIsNothingToShow(bool value) {
    _isNothingToShow = value;
    RaisePropertyChanged(u"IsNothingToShow");
}

void MenuViewModel::SetSelectedSearchResult(std::shared_ptr<SearchResultItem> value) {
    // Listeners are told only of a real change, so clearing a selection that is already empty
    // raises nothing.
    if (value == _selectedSearchResult) {
        return;
    }
    _selectedSearchResult = std::move(value);
    RaisePropertyChanged(u"SelectedSearchResult");
}

void MenuViewModel::SetNarrowScreenMenuItems(MenuItemList value) {
    _narrowScreenMenuItems = std::move(value);
    RaisePropertyChanged(u"NarrowScreenMenuItems");
}

void MenuViewModel::SetWideScreenMenuItems(MenuItemList value) {
    _wideScreenMenuItems = std::move(value);
    RaisePropertyChanged(u"WideScreenMenuItems");
}

void MenuViewModel::SetAppSponsorImageSource(const QUrl& value) {
    _appSponsorImageSource = value;
    RaisePropertyChanged(u"AppSponsorImageSource");
}

void MenuViewModel::SetAppVerticalSponsorImageSource(const QUrl& value) {
    _appVerticalSponsorImageSource = value;
    RaisePropertyChanged(u"AppVerticalSponsorImageSource");
}

void MenuViewModel::SetAppHorizontalSponsorImageSource(const QUrl& value) {
    _appHorizontalSponsorImageSource = value;
    RaisePropertyChanged(u"AppHorizontalSponsorImageSource");
}

// Turns a plain pointer from the view back into the shared pointer that owns the entry, matching
// by identity. An unknown object gives null, as does a null one.
std::shared_ptr<data::MenuItem> MenuViewModel::FindMenuItem(const QObject* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    for (const auto& item : *_xboxMenuItems) {
        if (item.get() == object) {
            return item;
        }
    }
    for (const auto& item : _wideScreenMenuItems) {
        if (item.get() == object) {
            return item;
        }
    }
    return nullptr;
}

QObject* MenuViewModel::SearchResultsObject() const {
    return CppOwned(_searchResults);
}
QObject* MenuViewModel::LimitedSearchResultsObject() const {
    return CppOwned(_limitedSearchResults);
}
QObject* MenuViewModel::XboxMenuItemsObject() const {
    return CppOwned(_xboxMenuItems);
}
QVariantList MenuViewModel::NarrowScreenMenuItemObjects() const {
    return ToObjects(_narrowScreenMenuItems);
}
QVariantList MenuViewModel::WideScreenMenuItemObjects() const {
    return ToObjects(_wideScreenMenuItems);
}
QObject* MenuViewModel::SelectedMenuItemObject() const {
    return CppOwned(_selectedMenuItem);
}
// An object that is in neither searched list becomes null here and so clears the selection.
void MenuViewModel::SetSelectedMenuItemObject(QObject* value) {
    SetSelectedMenuItem(FindMenuItem(value));
}
void MenuViewModel::SetSelectedMenuItemDebounceObject(QObject* value) {
    SetSelectedMenuItemDebounce(FindMenuItem(value));
}
QObject* MenuViewModel::SelectedSearchResultObject() const {
    return CppOwned(_selectedSearchResult);
}
QObject* MenuViewModel::SelectSearchItemCommandObject() const {
    return CppOwned(selectSearchItemCommand);
}
QObject* MenuViewModel::MenuClickCommandObject() const {
    return CppOwned(menuClickCommand);
}

}  // namespace rewinda::shell
