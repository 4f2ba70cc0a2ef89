/*
 * Loads a brand, or a collection that leads to one, and turns the result into the series lists,
 * section menu, theme and sponsor image the page binds to. BindToData starts the chain: a
 * collection is resolved to a brand name through its first item, LoadBrandDetails asks the
 * provider, and OnBrandAvailable fills the properties on the UI thread. The order there matters,
 * because series are built from _brand and _theme, and the menu from _series. Sign-in changes and
 * cached navigation run the chain again after ClearCachedState. My List changes go to the
 * favourites repository and come back through FinishMyListChange.
 */
#include "shell/viewmodels/brand/BrandHubViewModel.h"

#include <QHash>

#include <algorithm>

#include "data/cms/config/ThemeSettings.h"
#include "data/foundation/Ensure.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "data/foundation/models/SelectedEpisodesModel.h"
#include "data/foundation/models/SeriesModel.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/messages/VaultiaMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/ExceptionDetailsModel.h"
#include "shell/services/SucessMessageModel.h"

namespace rewinda::shell {

namespace {

using Episodes = QList<std::shared_ptr<data::EpisodeModel>>;
const QString kMainAppSection = QStringLiteral("brand_page");

// Replaces each "{0}" in the pattern, so "Series {0}" with "3" gives "Series 3".
QString Format(QStringView format, const QString& value) {
    return format.toString().replace(QStringLiteral("{0}"), value);
}

// Gives null when the value holds another type, which lets BindToData try one model type after the
// other.
template <typename T>
std::shared_ptr<T> As(const QVariant& value) {
    return std::dynamic_pointer_cast<T>(NavigationParameter::ToObject(value));
}

}  // namespace

BrandHubViewModel::BrandHubViewModel(std::shared_ptr<IDesignModeService> designModeService,
                                     std::shared_ptr<data::IBrandHubService> brandHubDataProvider,
                                     std::shared_ptr<data::ICollectionDataProvider> collectionDataProvider,
                                     std::shared_ptr<data::IQzOnPageAdvertisingService> advertisingService,
                                     std::shared_ptr<IUserSignIn> signInStatus,
                                     std::shared_ptr<IUserFavouritesRepository> userFavourites,
                                     std::shared_ptr<IUserNotification> userNotification,
                                     std::shared_ptr<data::IDeviceFamily> deviceFamily)
    : _brandHubDataProvider(std::move(brandHubDataProvider)),
      _collectionDataProvider(std::move(collectionDataProvider)),
      _advertisingService(std::move(advertisingService)),
      _signInStatus(std::move(signInStatus)),
      _userFavourites(std::move(userFavourites)),
      _userNotification(std::move(userNotification)),
      _deviceFamily(std::move(deviceFamily)) {
    (void)designModeService;
    // The checks read the members because the parameters have already been moved from at this
    // point.
    data::Ensure::NotNull(QStringLiteral("brandHubDataProvider"), _brandHubDataProvider);
    data::Ensure::NotNull(QStringLiteral("collectionDataProvider"), _collectionDataProvider);
    data::Ensure::NotNull(QStringLiteral("advertisingService"), _advertisingService);
    data::Ensure::NotNull(QStringLiteral("signInStatus"), _signInStatus);
    data::Ensure::NotNull(QStringLiteral("userFavourites"), _userFavourites);
    data::Ensure::NotNull(QStringLiteral("userNotification"), _userNotification);
    data::Ensure::NotNull(QStringLiteral("deviceFamily"), _deviceFamily);
    Messenger()->Unregister<SignInRequiredModel>(this);
    // The handler captures a raw this, so the registration must not outlive the object; the
    // destructor removes it.
    Messenger()->Register<SignInRequiredModel>(
        this, [this](const SignInRequiredModel& message) { SignInRequiredMessageReceived(message); });
    // This lambda may also capture this, since the command is owned by the view model through a
    // unique_ptr.
    _menuActionCommand = std::make_unique<platform::mvvm::RelayCommand>(platform::mvvm::RelayCommand::Action(
        [this](const QVariant& item) { MenuActionedCommandImpl(item); }));
}

BrandHubViewModel::~BrandHubViewModel() {
    // A page that is gone must not answer sign-in requests or sign-in changes any more.
    Messenger()->Unregister<SignInRequiredModel>(this);
    DetachSignInStatus();
}

// The QPointer is tested when the action runs, not when it is queued. Actions passed here can
// therefore capture a raw this: if the view model has been destroyed in between, the action is
// dropped.
void BrandHubViewModel::OnUi(std::function<void()> action) {
    QPointer<BrandHubViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self, action = std::move(action)] {
        if (self) {
            action();
        }
    });
}

// Binding and loading -----------------------------------------------------------------------------------

void BrandHubViewModel::BindToData(const QVariant& data) {
    // An error left from an earlier load would otherwise stay on the page while the new data is
    // fetched.
    OnUi([this] { ClearCmsException(); });
    if (const auto brand = As<data::BrandModel>(data)) {
        // A null title, as opposed to an empty one, tells BuildAllSeries that the page was not
        // reached through a collection, so it leaves the episodes' collection title alone.
        _collectionTitle = QString();
        LoadBrandDetails(brand->BrandWebSafeTitle());
    } else if (const auto collection = As<data::CollectionModel>(data)) {
        _collectionTitle = collection->Name();
        BindCollection(collection);
    } else {
        // Without a brand or a collection there is nothing to load, so the page returns to where
        // the viewer came from.
        GoBack();
    }
}

void BrandHubViewModel::LoadBrandDetails(const QString& webSafeTitle) {
    // Kept before the request is made, because a sign-in change may ask for a reload while _brand
    // is still null.
    _brandWebSafeTitle = webSafeTitle;
    if (webSafeTitle.isEmpty()) {
        GoBack();
        return;
    }
    // The flag is lowered again by OnBrandAvailable or, on failure, by CmsExceptionHandler.
    SetIsLoading(true);
    // The provider may answer after the page has gone, so the callbacks hold a guarded pointer
    // instead of this.
    QPointer<BrandHubViewModel> self(this);
    _brandHubDataProvider->GetBrandDetail(
        webSafeTitle,
        [self](const std::shared_ptr<data::BrandDetail>& detail) {
            if (self) {
                self->OnBrandAvailable(detail);
            }
        },
        [self](const data::Error& error) {
            if (self) {
                self->CmsExceptionHandler(error);
            }
        });
}

// Finds the brand behind a collection by fetching its content and reading the brand name of the
// first item. The rest of the content is not looked at, and the brand is then loaded by name as if
// it had been passed in directly.
void BrandHubViewModel::BindCollection(const std::shared_ptr<data::CollectionModel>& model) {
    SetIsLoading(true);
    QPointer<BrandHubViewModel> self(this);
    _collectionDataProvider->GetContent(
        model,
        [self](const data::ContentList& content) {
            if (!self) {
                return;
            }
            // Stays null when the content is empty or its first item is not an episode.
            QString brand;
            if (!content.isEmpty()) {
                if (const auto episode = std::dynamic_pointer_cast<data::EpisodeModel>(content.first())) {
                    brand = episode->WebSafeBrandNameString();
                }
            }
            self->OnUi([self, brand] {
                // Null means no brand was found and shows the no-content state. A name that is
                // empty but not null still goes to LoadBrandDetails, which then goes back.
                if (!brand.isNull()) {
                    self->LoadBrandDetails(brand);
                } else {
                    self->SetIsLoading(false);
                    self->SetIsNoContent(true);
                }
            });
        },
        [self](const data::Error& error) {
            if (self) {
                self->CmsExceptionHandler(error);
            }
        });
}

// Serves both requests, the collection content and the brand details. The base class handles the
// error itself; this override adds the end of the loading state, set on the UI thread because the
// property is bound to the page.
void BrandHubViewModel::CmsExceptionHandler(const data::Error& error) {
    CoreViewModel::CmsExceptionHandler(error);
    OnUi([this] { SetIsLoading(false); });
}

void BrandHubViewModel::OnBrandAvailable(const std::shared_ptr<data::BrandDetail>& brandDetail) {
    OnUi([this, brandDetail] {
        SetIsLoading(false);
        // A successful answer can still carry no detail, which counts as no content and not as an
        // error.
        if (!brandDetail) {
            SetIsNoContent(true);
            return;
        }
        // Brand and theme have to be in place before BuildAllSeries, which copies the theme and
        // the latest programme id into each series. SetAdvertSource reads _brand as well.
        SetBrand(brandDetail->Model());
        auto theme = data::ThemeSettings::GetTheme(brandDetail->Theme());
        // Falls back to the default theme when none is found for the brand.
        SetTheme(theme ? theme : data::ThemeSettings::DefaultTheme());
        SetAdvertSource();
        BuildAllSeries(*brandDetail);
        // Comes after the menu is built, so that the new My List entry receives the flag delivered
        // with this brand. BuildMenu could copy just the value held before, which ClearCachedState
        // sets to false.
        SetIsBrandInMyList(_brand && _brand->FavouriteSet());
        // The menu already starts on the saved section; this only catches a menu built without it.
        if (const auto saved = SavedMenuItem(); saved && saved != _selectedMenuItem) {
            SetSelectedMenuItem(saved);
        }
    });
}

void BrandHubViewModel::SetAdvertSource() {
    if (!_brand) {
        return;
    }
    QString programmeId = _brand->LatestProgId();
    // Dashes become slashes, so an id such as 12-345-6 is sent as 12/345/6. A null id is passed on
    // as it is.
    if (!programmeId.isNull()) {
        programmeId.replace(QLatin1Char('-'), QLatin1Char('/'));
    }
    // These are the same sizes SponsorImageAspectRatio divides, so a change to the choice here
    // must be made there too.
    const bool xbox = _deviceFamily->IsXbox();
    SetBrandSponsorImageSource(_advertisingService->GetBrandSponsorshipUri(
        _brand->BrandWebSafeTitle(), programmeId,
        xbox ? XboxBrandHubSponsorImageWidth : DesktopBrandHubSponsorImageWidth,
        xbox ? XboxBrandHubSponsorImageHeight : DesktopBrandHubSponsorImageHeight));
}

// Series and menu ---------------------------------------------------------------------------------------

void BrandHubViewModel::BuildAllSeries(const data::BrandDetail& brandDetail) {
    const Episodes episodes = brandDetail.Episodes();
    // The record holds a list either way; a brand whose episodes have all gone keeps its menu, so that
    // "More Like This" still leads somewhere.
    if (episodes.isEmpty()) {
        // Emptied first because BuildMenu adds an entry for each series it finds in _series, and
        // those of an earlier brand must not show up.
        SetSeries({});
        BuildMenu(brandDetail);
        return;
    }
    // Writes to the shared episode objects, so the title is visible through each series and menu
    // item that refers to them.
    if (!_collectionTitle.isNull()) {
        for (const auto& episode : episodes) {
            if (episode) {
                episode->SetCollectionTitle(_collectionTitle);
            }
        }
    }
    SetIsNoContent(false);
    const auto selected = _brand ? _brand->SelectedEpisodes() : nullptr;
    // Archive entries switch the order of the whole page: with them, series and episodes run from
    // low to high numbers, otherwise from high to low.
    const bool isArchive = selected && !selected->Archive().isEmpty();
    const auto type = _brand ? _brand->ProgrammeType() : data::ProgrammeTypeEnum::Undefined;
    // These two programme types get one flat list. Other types are grouped by series number, and
    // so is a missing brand, which counts as Undefined.
    if (type == data::ProgrammeTypeEnum::Lr || type == data::ProgrammeTypeEnum::Fb) {
        SetSeries(BuildFlattenedSeries(episodes, isArchive));
    } else {
        SetSeries(BuildGroupedSeries(episodes, isArchive));
    }
    // The first series follows the sort order: of series 1, 2 and 3 it is 3 normally and 1 for an
    // archive.
    if (!_series.isEmpty()) {
        SetSelectedSeries(_series.first());
    }
    // Has to come last, since the menu entries are made from _series.
    BuildMenu(brandDetail);
}

// Puts the episodes into a single series, whatever series number each carries. It relies on the
// order of the incoming list and does not sort: A, B, C becomes C, B, A, or stays A, B, C for an
// archive.
BrandHubViewModel::SeriesList BrandHubViewModel::BuildFlattenedSeries(const Episodes& episodes,
                                                                      bool isArchive) const {
    auto series = std::make_shared<SeriesModel>();
    // The list stands for no single series, hence a number outside the normal range.
    series->SetSeriesNumber(-1);
    Episodes ordered = episodes;
    if (!isArchive) {
        std::reverse(ordered.begin(), ordered.end());
    }
    series->SetEpisodes(ordered);
    series->SetTheme(_theme);
    series->SetLatestProgId(_brand ? _brand->LatestProgId() : QString());
    series->SetTitle(MenuItemAllEpisodes.toString());
    return {series};
}

BrandHubViewModel::SeriesList BrandHubViewModel::BuildGroupedSeries(const Episodes& episodes,
                                                                    bool isArchive) const {
    // A QHash has no fixed iteration order, so the numbers are listed separately as they first
    // appear. Episodes from series 2, 1, 2 give the order 2, 1, with two episodes in the first
    // group and one in the second.
    QList<int> order;
    QHash<int, Episodes> groups;
    for (const auto& episode : episodes) {
        // Null entries must be dropped here, because the sort in BuildSeries reads the episode
        // number without a check.
        if (!episode) {
            continue;
        }
        const int number = episode->SeriesNumber();
        if (!groups.contains(number)) {
            order.append(number);
        }
        groups[number].append(episode);
    }
    SeriesList series;
    for (const int number : order) {
        series.append(BuildSeries(number, groups.value(number), isArchive, _theme));
    }
    // Both directions use a strict comparison, as std::stable_sort requires; using <= or >= here
    // would break it.
    std::stable_sort(series.begin(), series.end(), [isArchive](const auto& a, const auto& b) {
        return isArchive ? a->SeriesNumber() < b->SeriesNumber() : a->SeriesNumber() > b->SeriesNumber();
    });
    // With one series there is nothing to tell apart, so "All Episodes" replaces its title, even
    // one taken from the catalogue.
    if (series.size() == 1) {
        series.first()->SetTitle(MenuItemAllEpisodes.toString());
    }
    return series;
}

// Takes the episodes by value because it sorts them in place; the caller's group is not changed.
std::shared_ptr<SeriesModel> BrandHubViewModel::BuildSeries(
    int seriesNumber, Episodes episodes, bool isArchive,
    const std::shared_ptr<const data::ThemeModel>& theme) const {
    auto series = std::make_shared<SeriesModel>();
    series->SetSeriesNumber(seriesNumber);
    series->SetTitle(GetSeriesTitle(seriesNumber));
    // Episodes that share a number keep their incoming order. Numbers 1, 3, 2 become 3, 2, 1, or
    // 1, 2, 3 for an archive.
    std::stable_sort(episodes.begin(), episodes.end(), [isArchive](const auto& a, const auto& b) {
        return isArchive ? a->EpisodeNumber() < b->EpisodeNumber() : a->EpisodeNumber() > b->EpisodeNumber();
    });
    series->SetEpisodes(episodes);
    series->SetTheme(theme);
    // An archive series gets a null latest id, as does a series built without a brand.
    series->SetLatestProgId(isArchive || !_brand ? QString() : _brand->LatestProgId());
    return series;
}

// Prefers the catalogue's own title for three programme types and otherwise builds one from the
// number, so series 4 becomes "Series 4".
QString BrandHubViewModel::GetSeriesTitle(int seriesNumber) const {
    const auto type = _brand ? _brand->ProgrammeType() : data::ProgrammeTypeEnum::Undefined;
    if (type == data::ProgrammeTypeEnum::Msu || type == data::ProgrammeTypeEnum::Mst ||
        type == data::ProgrammeTypeEnum::Afp) {
        // _brand needs no null check in this loop, because a missing brand gives the type
        // Undefined and does not get past the condition above.
        for (const auto& catalogueSeries : _brand->Series()) {
            if (catalogueSeries && catalogueSeries->SeriesNumber() == seriesNumber) {
                if (!catalogueSeries->Title().isEmpty()) {
                    return catalogueSeries->Title();
                }
                // The number matched but its title is empty, so the search ends and the numbered
                // title is used.
                break;
            }
        }
    }
    return Format(MenuItemSeriesNFormat, QString::number(seriesNumber));
}

void BrandHubViewModel::BuildMenu(const data::BrandDetail& brandDetail) {
    MenuItemList items;
    // The My List entry must be the first one: GetVaultiaMenuItem looks for it there, and
    // DefaultMenuItem steps over index 0 on the console.
    if (_deviceFamily->IsXbox()) {
        auto vaultia = std::make_shared<VaultiaMenuItem>(VaultiaMenuItemTitle.toString());
        vaultia->SetIsInMyList(_isBrnadInMyList);
        items.append(vaultia);
    }
    // A single episode needs no list, so it gets a direct "Watch" entry. One series with several
    // episodes gives "All Episodes", "More Like This"; series 2 and 1 give an entry each before
    // "More Like This"; no series leaves "More Like This" without them.
    if (_series.size() == 1 && _series.first()->Episodes().size() == 1) {
        items.append(
            std::make_shared<WatchMenuItem>(MenuItemWatch.toString(), _series.first()->Episodes().first()));
    } else {
        for (const auto& series : _series) {
            items.append(std::make_shared<SeriesMenuItem>(series));
        }
    }
    // Added in each case, so the finished menu has at least one entry, and at least two on the
    // console.
    items.append(std::make_shared<PeopleAlsoWatchedMenuItem>(MenuItemMoreLikeThis.toString(),
                                                             brandDetail.PeopleAlsoWatched()));
    // Must come before the selection, since SavedMenuItem and DefaultMenuItem both search
    // _menuItems.
    SetMenuItems(items);
    // Selecting the saved section straight away reports one landing, for the section the viewer sees.
    const auto saved = SavedMenuItem();
    SetSelectedMenuItem(saved ? saved : DefaultMenuItem());
}

BrandHubViewModel::MenuItemPtr BrandHubViewModel::SavedMenuItem() const {
    if (!_pageState) {
        return nullptr;
    }
    // Compared by title because each load creates new item objects. If "Series 2" was saved and
    // the new menu has no such entry, the result is null and BuildMenu takes the default.
    const auto it = std::find_if(_menuItems.cbegin(), _menuItems.cend(), [this](const MenuItemPtr& item) {
        return item && item->Title() == _pageState->Level1SelectedItemTitle;
    });
    return it == _menuItems.cend() ? nullptr : *it;
}

BrandHubViewModel::MenuItemPtr BrandHubViewModel::DefaultMenuItem() const {
    if (_menuItems.isEmpty()) {
        return nullptr;
    }
    if (_deviceFamily->IsXbox()) {
        // Index 0 is an action and not a section, so a console menu with nothing after it has no
        // default.
        return _menuItems.size() > 1 ? _menuItems.at(1) : nullptr;
    }
    return _menuItems.first();
}

std::shared_ptr<VaultiaMenuItem> BrandHubViewModel::GetVaultiaMenuItem() const {
    // The cast gives null when the first entry is of another type, as it is in a menu built away
    // from the console.
    return _menuItems.isEmpty() ? nullptr : std::dynamic_pointer_cast<VaultiaMenuItem>(_menuItems.first());
}

void BrandHubViewModel::TrackMenuNavigation() {
    // Clearing the selection also comes through here, and this check keeps it from being reported
    // as a landing.
    if (!_selectedMenuItem || !_brand) {
        return;
    }
    const QString brandName = _brand->BrandWebSafeTitle();
    // The item's type decides the message. The My List entry matches none of the branches and
    // reports nothing.
    if (const auto series = std::dynamic_pointer_cast<SeriesMenuItem>(_selectedMenuItem)) {
        BrandHubSeriesLandingMessage message;
        message.SetBrandName(brandName);
        message.SetSeries(series->Series() ? series->Series()->SeriesNumber() : 0);
        TrackNavigation(message, false);
    } else if (std::dynamic_pointer_cast<PeopleAlsoWatchedMenuItem>(_selectedMenuItem)) {
        BrandHubMoreLikeThisLandingMessage message;
        message.SetBrandName(brandName);
        TrackNavigation(message, false);
    } else if (std::dynamic_pointer_cast<WatchMenuItem>(_selectedMenuItem)) {
        BrandHubWatchLandingMessage message;
        message.SetBrandName(brandName);
        TrackNavigation(message, false);
    }
}

// Commands and My List ----------------------------------------------------------------------------------

void BrandHubViewModel::MenuActionedCommandImpl(const QVariant& actionedMenuItem) {
    // The view hands over a raw pointer, which is compared by address with the current entries and
    // not dereferenced. An item from a menu that has since been replaced finds no match and is
    // ignored.
    auto* object = actionedMenuItem.value<QObject*>();
    const auto it = std::find_if(_menuItems.cbegin(), _menuItems.cend(),
                                 [object](const MenuItemPtr& item) { return item.get() == object; });
    if (it == _menuItems.cend()) {
        return;
    }
    if (const auto watch = std::dynamic_pointer_cast<WatchMenuItem>(*it)) {
        // Playback needs both a navigation action and an episode; without either the click does
        // nothing.
        if (NavigateTo() && watch->Episode()) {
            NavigateTo()(
                QVariant::fromValue(std::make_shared<data::PlayableContentWorkflow>(watch->Episode())));
        }
    } else if (const auto vaultia = std::dynamic_pointer_cast<VaultiaMenuItem>(*it)) {
        if (_brand) {
            // The entry's own flag decides the direction: true removes the brand, false adds it.
            MyListAddOrRemoveCurrentBrand(vaultia->IsInMyList(), _brand->BrandWebSafeTitle());
        }
    }
}

// The template can be defined in this source file because the calls to it are here too. The guard
// is needed twice: self covers the wait for the repository, and OnUi covers the wait for the UI
// thread.
template <typename Pending>
void BrandHubViewModel::FinishMyListChange(Pending pending, bool isInList, const QString& name,
                                           const QString& successText,
                                           std::function<void(BrandHubViewModel&)> announce) {
    QPointer<BrandHubViewModel> self(this);
    std::move(pending).Then([self, isInList, name, successText, announce](const auto& done) {
        if (!self) {
            return;
        }
        self->OnUi([self, done, isInList, name, successText, announce] {
            if (!done.Succeeded()) {
                // A failed change ends here, so announce runs for successful changes alone and
                // after the flag has been updated.
                self->AddRemoveMyListFailed(done.Failure(), isInList, name);
                return;
            }
            self->AddRemoveMyListCompleted(successText, isInList);
            announce(*self);
        });
    });
}

// isInList is the state before the change. A signed-out viewer gets no change and no notice from
// this method.
void BrandHubViewModel::MyListAddOrRemoveCurrentBrand(bool isInList, const QString& brandWebSafeTitle) {
    if (!_signInStatus->IsSignedIn()) {
        return;
    }
    // Read now, so that the notice names the brand the viewer acted on even if the page shows
    // another by the time the change completes.
    const QString name = _brand ? _brand->Name() : QString();
    if (isInList) {
        FinishMyListChange(_userFavourites->RemoveBrand(brandWebSafeTitle), isInList, name,
                           Format(RemoveSuccessMessageFormat, name),
                           [brandWebSafeTitle](BrandHubViewModel& vm) {
                               VaultiaDeletedFavouriteItemMessage message;
                               message.SetProgrammeBrand(brandWebSafeTitle);
                               message.SetMainAppSection(kMainAppSection);
                               vm.Messenger()->Send(message);
                           });
        return;
    }
    // Checked after the removal branch has returned, so a full list still lets the viewer remove a
    // brand.
    if (_userFavourites->IsLimitReached()) {
        auto notice = std::make_shared<ExceptionDetailsModel>();
        notice->SetMessage(LimitReachedErrorMessage.toString());
        _userNotification->Notify(notice);
        return;
    }
    FinishMyListChange(_userFavourites->AddBrand(brandWebSafeTitle), isInList, name,
                       Format(AddSuccessMessageFormat, name), [brandWebSafeTitle](BrandHubViewModel& vm) {
                           VaultiaAddedFavouriteItemMessage message;
                           message.SetProgrammeBrand(brandWebSafeTitle);
                           vm.Messenger()->Send(message);
                       });
}

void BrandHubViewModel::AddRemoveMyListCompleted(const QString& message, bool isInList) {
    // The argument holds the old state, so the new one is its opposite: an add passes false and
    // sets true.
    SetIsBrandInMyList(!isInList);
    if (!message.trimmed().isEmpty()) {
        auto notice = std::make_shared<SucessMessageModel>();
        notice->SetMessage(message);
        _userNotification->Notify(notice);
    }
}

// Leaves the My List flag as it was, because the change did not take place, and shows one general
// text whether it was an add or a removal.
void BrandHubViewModel::AddRemoveMyListFailed(const data::Error& ex, bool isInList, const QString& title) {
    (void)isInList;
    (void)title;
    if (ex) {
        auto notice = std::make_shared<ExceptionDetailsModel>();
        notice->SetMessage(AddRemoveErrorMessage.toString());
        _userNotification->Notify(notice);
    }
}

// Sign-in -----------------------------------------------------------------------------------------------

void BrandHubViewModel::SignInRequiredMessageReceived(const SignInRequiredModel& message) {
    (void)message;
    // Goes through the setter, which also sends the sign-in prompt message the first time the flag
    // is raised.
    OnUi([this] { SetIsSigningIn(true); });
}

// Signing in and signing out are handled alike: the brand is loaded again, since its My List flag
// arrives with the brand details.
void BrandHubViewModel::SignInStatusChanged(bool isSignedIn) {
    (void)isSignedIn;
    OnUi([this] {
        const QString collectionTitle = _collectionTitle;
        // ClearCachedState empties _brandWebSafeTitle, so the copy must be taken before it.
        // Without the copy LoadBrandDetails would receive an empty title and leave the page.
        const QString webSafeTitle = _brandWebSafeTitle;
        ClearCachedState();
        _collectionTitle = collectionTitle;
        LoadBrandDetails(webSafeTitle);
    });
}

void BrandHubViewModel::DetachSignInStatus() {
    if (_signInToken) {
        _signInStatus->SignInChanged().Unsubscribe(*_signInToken);
        // Resetting the token makes a second call harmless; both the destructor and
        // OnNavigationActionChanged rely on that.
        _signInToken.reset();
    }
}

void BrandHubViewModel::OnNavigationActionChanged() {
    // The old subscription goes first, so repeated calls leave one handler at most and a sign-in
    // change causes one reload.
    DetachSignInStatus();
    // While no navigation action is set the page stays unsubscribed and does not reload.
    if (NavigateTo()) {
        QPointer<BrandHubViewModel> self(this);
        _signInToken = _signInStatus->SignInChanged().Subscribe([self](bool isSignedIn) {
            if (self) {
                self->SignInStatusChanged(isSignedIn);
            }
        });
    }
}

// Page state --------------------------------------------------------------------------------------------

void BrandHubViewModel::ClearCachedState() {
    // Resets what a load fills in but leaves _pageState and _collectionTitle alone, so a section
    // saved just before the reset can still be selected by the load that follows.
    SetMenuItems({});
    SetSeries({});
    SetSelectedMenuItem(nullptr);
    SetSelectedSeries(nullptr);
    SetBrand(nullptr);
    SetTheme(nullptr);
    // No value means that no load has been started; IsLoadingData reads it as false.
    SetIsLoading(std::nullopt);
    SetIsNoContent(false);
    // The menu is already empty here, so this updates the flag without touching a menu entry.
    SetIsBrandInMyList(false);
    _brandWebSafeTitle = QString();
    SetVisualStateName(QString());
    ClearCmsException();
}

void BrandHubViewModel::RebindFromCachedState(const QVariant& data, NavigationMode mode) {
    _pageState.reset();
    // The selected title has to be read before ClearCachedState drops the selection. Going back
    // restores the section, and other modes open the default one.
    if (mode == NavigationMode::Back && !_menuItems.isEmpty() && _selectedMenuItem) {
        _pageState = BrandHubPageState{_selectedMenuItem->Title()};
    }
    TrackNavigationFromCache();
    ClearCachedState();
    BindToData(data);
}

void BrandHubViewModel::WriteToPersistentCache(const ObjectDictionaryPtr& cache) {
    _pageState.reset();
    // Without a loaded brand and a selected section there is nothing worth saving, and the cache
    // is left as it is.
    if (cache && _brand && _selectedMenuItem) {
        cache->insert(PersistentCacheMenuKey.toString(), _selectedMenuItem->Title());
    }
}

void BrandHubViewModel::ReadFromPersistentCache(const ObjectDictionaryPtr& cache) {
    // The state is created even when nothing can be restored. Its title is then empty, matches no
    // titled entry, and BuildMenu selects the default section.
    _pageState = BrandHubPageState{};
    const QString key = PersistentCacheMenuKey.toString();
    // A new visit ignores the stored title, so it starts on the default section.
    if (CurrentNavigationMode() != NavigationMode::New && cache && cache->contains(key)) {
        _pageState->Level1SelectedItemTitle = cache->value(key).toString();
    }
}

// Properties --------------------------------------------------------------------------------------------

void BrandHubViewModel::SetBrand(std::shared_ptr<data::BrandModel> brand) {
    Set(_brand, std::move(brand), u"Brand");
}

void BrandHubViewModel::SetSeries(SeriesList series) {
    // Compares the pointers in the lists, not the contents of the series. A rebuilt list with the
    // same episodes still counts as a change, while replacing an empty list with an empty one
    // raises nothing.
    if (_series == series) {
        return;
    }
    _series = std::move(series);
    RaisePropertyChanged(u"Series");
}

void BrandHubViewModel::SetSelectedSeries(std::shared_ptr<SeriesModel> series) {
    Set(_selectedSeries, std::move(series), u"SelectedSeries");
}

void BrandHubViewModel::SetMenuItems(MenuItemList items) {
    Set(_menuItems, std::move(items), u"MenuItems");
}

void BrandHubViewModel::SetSelectedMenuItem(MenuItemPtr item) {
    Set(_selectedMenuItem, std::move(item), u"SelectedMenuItem");
    // Runs after the field is set because it reads _selectedMenuItem. It reports on each call,
    // even for the same item, so callers avoid selecting a section twice.
    TrackMenuNavigation();
}

void BrandHubViewModel::SetSelectedMenuItemObject(QObject* item) {
    const auto it = std::find_if(_menuItems.cbegin(), _menuItems.cend(),
                                 [item](const MenuItemPtr& m) { return m.get() == item; });
    // A null pointer or an item outside the current menu clears the selection.
    SetSelectedMenuItem(it == _menuItems.cend() ? nullptr : *it);
}

void BrandHubViewModel::SetTheme(std::shared_ptr<const data::ThemeModel> theme) {
    Set(_theme, std::move(theme), u"Theme");
    // The three theme colour properties are notified by this signal, so bindings read all of them
    // again.
    Q_EMIT themeChanged();
}

void BrandHubViewModel::SetBrandSponsorImageSource(QUrl source) {
    Set(_brandSponsorImageSource, std::move(source), u"BrandSponsorImageSource");
}

void BrandHubViewModel::SetIsLoading(std::optional<bool> value) {
    // Stored and raised without a comparison, so a repeated value notifies the page again.
    _isLoadingData = value;
    RaisePropertyChanged(u"IsLoadingData");
}

void BrandHubViewModel::SetIsNoContent(bool value) {
    Set(_isNoContent, value, u"IsNoContent");
}

void BrandHubViewModel::SetIsSigningIn(bool value) {
    // Must be tested before Set overwrites the field. Going from false to true sends the prompt
    // message once; a repeated true sends nothing.
    if (value && value != _isSigningIn) {
        SignInPromptMyListMessage message;
        message.SetMainAppSection(kMainAppSection);
        Messenger()->Send(message);
    }
    Set(_isSigningIn, value, u"IsSigningIn");
}

void BrandHubViewModel::SetIsBrandInMyList(bool value) {
    _isBrnadInMyList = value;
    Q_EMIT isBrandInMyListChanged();
    if (const auto vaultia = GetVaultiaMenuItem()) {
        // The lambda holds the entry by shared_ptr, which keeps it alive if the menu is replaced
        // before the action runs.
        OnUi([vaultia, value] { vaultia->SetIsInMyList(value); });
    }
}

QVariantList BrandHubViewModel::SeriesItems() const {
    QVariantList items;
    for (const auto& series : _series) {
        // The variants carry raw pointers and own nothing; the objects stay valid while _series or
        // another shared_ptr holds them.
        items.append(QVariant::fromValue(static_cast<QObject*>(series.get())));
    }
    return items;
}

QVariantList BrandHubViewModel::MenuItemObjects() const {
    QVariantList items;
    for (const auto& item : _menuItems) {
        items.append(QVariant::fromValue(static_cast<QObject*>(item.get())));
    }
    return items;
}

}  // namespace rewinda::shell
