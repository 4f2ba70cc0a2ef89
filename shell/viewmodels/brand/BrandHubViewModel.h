/*
 * Declares the state of the brand page and the signals through which QML follows it. Shared
 * pointers own the brand, series and menu models, while the QObject getters lend QML the same
 * objects as raw pointers. Data enters through BindToData or RebindFromCachedState, is shaped by
 * the private build methods into series and menu entries, and reaches the page through the
 * setters. A saved section title travels in _pageState across a reload, so that the same section
 * can be selected in the new menu.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <optional>

#include "data/cms/ads/IQzOnPageAdvertisingService.h"
#include "data/cms/config/ThemeModel.h"
#include "data/cms/providers/ICollectionDataProvider.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "data/gateway/BrandDetail.h"
#include "data/gateway/IBrandHubService.h"
#include "platform/Event.h"
#include "platform/di/Inject.h"
#include "platform/mvvm/RelayCommand.h"
#include "shell/services/IDesignModeService.h"
#include "shell/services/IUserFavouritesRepository.h"
#include "shell/services/IUserNotification.h"
#include "shell/services/IUserSignIn.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "shell/viewmodels/brand/BrandHubMenuItem.h"
#include "shell/viewmodels/brand/SeriesModel.h"

namespace rewinda::shell {

// A forward declaration is enough, as the type appears here just as a reference parameter.
class SignInRequiredModel;

// Which section to select again once the brand has been loaded.
struct BrandHubPageState {
    // A title outlives the menu items, which are created anew on each load, and still fits when
    // the number of entries changes. Empty means no section was saved.
    QString Level1SelectedItemTitle;
};

// The brand page: one programme, its series, its section menu, its sponsor image and its My List state.
class BrandHubViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* brand READ BrandObject NOTIFY brandChanged)
    Q_PROPERTY(QVariantList series READ SeriesItems NOTIFY seriesChanged)
    Q_PROPERTY(QObject* selectedSeries READ SelectedSeriesObject NOTIFY selectedSeriesChanged)
    Q_PROPERTY(QVariantList menuItems READ MenuItemObjects NOTIFY menuItemsChanged)
    Q_PROPERTY(QObject* selectedMenuItem READ SelectedMenuItemObject WRITE SetSelectedMenuItemObject NOTIFY
                   selectedMenuItemChanged)
    Q_PROPERTY(int selectedMenuIndex READ SelectedMenuIndex NOTIFY selectedMenuItemChanged)
    Q_PROPERTY(QString themeBackground1 READ ThemeBackground1 NOTIFY themeChanged)
    Q_PROPERTY(QString themeBackground2 READ ThemeBackground2 NOTIFY themeChanged)
    Q_PROPERTY(QString themeCta READ ThemeCta NOTIFY themeChanged)
    Q_PROPERTY(
        QUrl brandSponsorImageSource READ BrandSponsorImageSource NOTIFY brandSponsorImageSourceChanged)
    Q_PROPERTY(double sponsorImageAspectRatio READ SponsorImageAspectRatio CONSTANT)
    Q_PROPERTY(bool isLoadingData READ IsLoadingData NOTIFY isLoadingDataChanged)
    Q_PROPERTY(bool isNoContent READ IsNoContent NOTIFY isNoContentChanged)
    Q_PROPERTY(bool isSigningIn READ IsSigningIn WRITE SetIsSigningIn NOTIFY isSigningInChanged)
    Q_PROPERTY(bool isBrandInMyList READ IsBrandInMyList NOTIFY isBrandInMyListChanged)
    Q_PROPERTY(QObject* menuActionedCommand READ MenuActionedCommandObject CONSTANT)

public:
    using MenuItemPtr = std::shared_ptr<BrandHubMenuItem>;
    using MenuItemList = QList<MenuItemPtr>;
    using SeriesList = QList<std::shared_ptr<SeriesModel>>;

    // Entry titles are also what a saved section is matched by, so after a change of these texts a
    // title stored earlier no longer finds its entry and the default section is selected.
    static constexpr QStringView MenuItemWatch = u"Watch";
    static constexpr QStringView MenuItemMoreLikeThis = u"More Like This";
    static constexpr QStringView MenuItemAllEpisodes = u"All Episodes";
    // The "{0}" is filled with the series number, and in the My List texts below with the brand
    // name.
    static constexpr QStringView MenuItemSeriesNFormat = u"Series {0}";
    static constexpr QStringView VaultiaMenuItemTitle = u"Add to My List";
    static constexpr QStringView AddRemoveErrorMessage = u"Something went wrong. Please try again";
    // The number in this text is fixed wording; whether the limit is reached is decided by the
    // favourites repository, so the two have to agree.
    static constexpr QStringView LimitReachedErrorMessage =
        u"Sorry! The limit is 50 shows\nTo make room for this one please go to Vaultia and remove something "
        u"from My List";
    static constexpr QStringView AddSuccessMessageFormat = u"{0} has been added to My List";
    static constexpr QStringView RemoveSuccessMessageFormat = u"{0} has been removed from My List";
    static constexpr int XboxBrandHubSponsorImageWidth = 600;
    static constexpr int XboxBrandHubSponsorImageHeight = 168;
    static constexpr int DesktopBrandHubSponsorImageWidth = 196;
    static constexpr int DesktopBrandHubSponsorImageHeight = 40;
    // Used for writing and for reading, so changing it makes titles stored under the old key
    // unreachable.
    static constexpr QStringView PersistentCacheMenuKey = u"bhvm_l1menu";

    using Inject =
        platform::di::Deps<IDesignModeService, data::IBrandHubService, data::ICollectionDataProvider,
                           data::IQzOnPageAdvertisingService, IUserSignIn, IUserFavouritesRepository,
                           IUserNotification, data::IDeviceFamily>;

    // The parameters follow the order of the Inject list, so keep the two in step. Except for
    // designModeService, which is not kept, each is checked for null.
    BrandHubViewModel(std::shared_ptr<IDesignModeService> designModeService,
                      std::shared_ptr<data::IBrandHubService> brandHubDataProvider,
                      std::shared_ptr<data::ICollectionDataProvider> collectionDataProvider,
                      std::shared_ptr<data::IQzOnPageAdvertisingService> advertisingService,
                      std::shared_ptr<IUserSignIn> signInStatus,
                      std::shared_ptr<IUserFavouritesRepository> userFavourites,
                      std::shared_ptr<IUserNotification> userNotification,
                      std::shared_ptr<data::IDeviceFamily> deviceFamily);
    // Removes the message registration and the sign-in subscription, both of which could otherwise
    // still call into the page.
    ~BrandHubViewModel() override;

    using CoreViewModel::BindToData;
    using CoreViewModel::RebindFromCachedState;
    // Accepts a BrandModel or a CollectionModel; for other data the page goes back.
    void BindToData(const QVariant& data) override;
    // Also forgets the brand's web-safe title, so a caller that wants to load the same brand again
    // must copy it first.
    void ClearCachedState() override;
    // Remembers the selected section for Back navigation, then clears the page and binds the data
    // again.
    void RebindFromCachedState(const QVariant& data, NavigationMode mode) override;
    // Subscribes to sign-in changes when a navigation action is set and unsubscribes when there is
    // none.
    void OnNavigationActionChanged() override;
    void WriteToPersistentCache(const ObjectDictionaryPtr& cache) override;
    // Takes effect when the menu is next built, so it has to run before the brand details arrive.
    void ReadFromPersistentCache(const ObjectDictionaryPtr& cache) override;
    void CmsExceptionHandler(const data::Error& error) override;

    // Works by name alone and returns before the details are there. An empty name goes back
    // without a request.
    void LoadBrandDetails(const QString& webSafeTitle);
    // Cancels the sign-in started on the page.
    Q_INVOKABLE void OnCancelSignIn() { SetIsSigningIn(false); }

    const std::shared_ptr<data::BrandModel>& Brand() const { return _brand; }
    void SetBrand(std::shared_ptr<data::BrandModel> brand);
    const SeriesList& Series() const { return _series; }
    void SetSeries(SeriesList series);
    const std::shared_ptr<SeriesModel>& SelectedSeries() const { return _selectedSeries; }
    void SetSelectedSeries(std::shared_ptr<SeriesModel> series);
    const MenuItemList& MenuItems() const { return _menuItems; }
    // Leaves the selection as it is, so it should be followed by SetSelectedMenuItem; until then
    // the selected item may belong to the old menu.
    void SetMenuItems(MenuItemList items);
    const MenuItemPtr& SelectedMenuItem() const { return _selectedMenuItem; }
    // Also reports the section to analytics.
    void SetSelectedMenuItem(MenuItemPtr item);
    const std::shared_ptr<const data::ThemeModel>& Theme() const { return _theme; }
    void SetTheme(std::shared_ptr<const data::ThemeModel> theme);
    const QUrl& BrandSponsorImageSource() const { return _brandSponsorImageSource; }
    void SetBrandSponsorImageSource(QUrl source);
    // A missing value, as after ClearCachedState, reads as not loading.
    bool IsLoadingData() const { return _isLoadingData.value_or(false); }
    void SetIsLoading(std::optional<bool> value);
    bool IsNoContent() const { return _isNoContent; }
    void SetIsNoContent(bool value);
    bool IsSigningIn() const { return _isSigningIn; }
    // Writable from QML, unlike the other flags, and raising it sends the sign-in prompt message.
    void SetIsSigningIn(bool value);
    bool IsBrandInMyList() const { return _isBrnadInMyList; }
    // Also passes the value on to the My List menu entry, when the menu has one.
    void SetIsBrandInMyList(bool value);
    // The view model keeps ownership, so the pointer must not be deleted or used after the view
    // model is gone.
    platform::mvvm::RelayCommand* MenuActionedCommand() const { return _menuActionCommand.get(); }

    // The section shown first: the second entry on the console (after "Add to My List"), else the first.
    MenuItemPtr DefaultMenuItem() const;
    // Null when the current menu is empty or does not begin with the My List entry.
    std::shared_ptr<VaultiaMenuItem> GetVaultiaMenuItem() const;
    const std::optional<BrandHubPageState>& PageState() const { return _pageState; }

    QObject* BrandObject() const { return _brand.get(); }
    QVariantList SeriesItems() const;
    QObject* SelectedSeriesObject() const { return _selectedSeries.get(); }
    QVariantList MenuItemObjects() const;
    QObject* SelectedMenuItemObject() const { return _selectedMenuItem.get(); }
    void SetSelectedMenuItemObject(QObject* item);
    // Gives -1 when nothing is selected or the selected item is not in the current menu. Entries
    // are compared by pointer, so an item of an earlier menu with the same title does not count.
    int SelectedMenuIndex() const { return int(_menuItems.indexOf(_selectedMenuItem)); }
    // Without a theme, as after ClearCachedState, the colours are empty strings.
    QString ThemeBackground1() const { return _theme ? _theme->Background1 : QString(); }
    QString ThemeBackground2() const { return _theme ? _theme->Background2 : QString(); }
    QString ThemeCta() const { return _theme ? _theme->Cta : QString(); }
    QObject* MenuActionedCommandObject() const { return _menuActionCommand.get(); }
    // Width over height of the sponsor image this device family asks for.
    double SponsorImageAspectRatio() const {
        // The cast forces a floating-point division: 600 / 168 gives about 3.57 where integers
        // would give 3, and 196 / 40 gives 4.9 where they would give 4.
        return _deviceFamily->IsXbox()
                   ? double(XboxBrandHubSponsorImageWidth) / XboxBrandHubSponsorImageHeight
                   : double(DesktopBrandHubSponsorImageWidth) / DesktopBrandHubSponsorImageHeight;
    }

signals:
    void brandChanged();
    void seriesChanged();
    void selectedSeriesChanged();
    void menuItemsChanged();
    void selectedMenuItemChanged();
    // One signal serves the three colour properties, since they change together with the theme.
    void themeChanged();
    void brandSponsorImageSourceChanged();
    void isLoadingDataChanged();
    void isNoContentChanged();
    void isSigningInChanged();
    void isBrandInMyListChanged();

private:
    void BindCollection(const std::shared_ptr<data::CollectionModel>& model);
    void OnBrandAvailable(const std::shared_ptr<data::BrandDetail>& brandDetail);
    void SetAdvertSource();
    void BuildAllSeries(const data::BrandDetail& brandDetail);
    // The two list builders are const and return their result, which leaves storing it and
    // notifying the page to BuildAllSeries.
    SeriesList BuildFlattenedSeries(const QList<std::shared_ptr<data::EpisodeModel>>& episodes,
                                    bool isArchive) const;
    SeriesList BuildGroupedSeries(const QList<std::shared_ptr<data::EpisodeModel>>& episodes,
                                  bool isArchive) const;
    std::shared_ptr<SeriesModel> BuildSeries(int seriesNumber,
                                             QList<std::shared_ptr<data::EpisodeModel>> episodes,
                                             bool isArchive,
                                             const std::shared_ptr<const data::ThemeModel>& theme) const;
    QString GetSeriesTitle(int seriesNumber) const;
    void BuildMenu(const data::BrandDetail& brandDetail);
    // The menu item named by the saved page state, if any.
    MenuItemPtr SavedMenuItem() const;
    // Reports the section now selected, and does nothing without a selection or a brand.
    void TrackMenuNavigation();
    void MenuActionedCommandImpl(const QVariant& actionedMenuItem);
    // isInList tells whether the brand is in the list before the change, so true asks for removal.
    // The two result handlers below receive the same old state.
    void MyListAddOrRemoveCurrentBrand(bool isInList, const QString& brandWebSafeTitle);
    void AddRemoveMyListCompleted(const QString& message, bool isInList);
    void AddRemoveMyListFailed(const data::Error& ex, bool isInList, const QString& title);
    // On the UI thread once `pending` completes: the failure, or the success text and `announce`.
    template <typename Pending>
    void FinishMyListChange(Pending pending, bool isInList, const QString& name, const QString& successText,
                            std::function<void(BrandHubViewModel&)> announce);
    void SignInRequiredMessageReceived(const SignInRequiredModel& message);
    void SignInStatusChanged(bool isSignedIn);
    // May be called when there is no subscription.
    void DetachSignInStatus();
    // Runs `action` on the UI thread while this view model is alive.
    void OnUi(std::function<void()> action);

    std::shared_ptr<data::IBrandHubService> _brandHubDataProvider;
    std::shared_ptr<data::ICollectionDataProvider> _collectionDataProvider;
    std::shared_ptr<data::IQzOnPageAdvertisingService> _advertisingService;
    std::shared_ptr<IUserSignIn> _signInStatus;
    std::shared_ptr<IUserFavouritesRepository> _userFavourites;
    std::shared_ptr<IUserNotification> _userNotification;
    std::shared_ptr<data::IDeviceFamily> _deviceFamily;
    // Holds a value exactly while the page is subscribed to sign-in changes.
    std::optional<platform::Event<bool>::Token> _signInToken;

    // No value means that no restore was asked for; a value with an empty title means one was
    // attempted and found nothing.
    std::optional<BrandHubPageState> _pageState;
    // Null unless the page was opened from a collection. It survives ClearCachedState so that a
    // reload can mark the episodes again.
    QString _collectionTitle;
    // Known as soon as a load starts, whereas _brand is set when the details arrive; a reload
    // therefore uses this one.
    QString _brandWebSafeTitle;
    bool _isBrnadInMyList = false;
    std::shared_ptr<data::BrandModel> _brand;
    SeriesList _series;
    std::shared_ptr<SeriesModel> _selectedSeries;
    // Owns the entries. On the console the My List entry sits at index 0, and other code depends
    // on that position.
    MenuItemList _menuItems;
    // Shares ownership with _menuItems, so the selected entry stays valid even after the list has
    // been replaced.
    MenuItemPtr _selectedMenuItem;
    std::shared_ptr<const data::ThemeModel> _theme;
    QUrl _brandSponsorImageSource;
    // Three states: no load started, loading, and finished.
    std::optional<bool> _isLoadingData;
    bool _isNoContent = false;
    // Created in the constructor and kept for the life of the view model, which is why its
    // property can be CONSTANT.
    std::unique_ptr<platform::mvvm::RelayCommand> _menuActionCommand;
    bool _isSigningIn = false;
};

}  // namespace rewinda::shell
