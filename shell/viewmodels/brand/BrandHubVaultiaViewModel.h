/*
 * Declares a view model that offers QML two read-only flags, each with its own change signal. It
 * shares ownership of the sign-in and favourites services and keeps one optional subscription
 * token for each of their events. The flags have C++ setters but no WRITE accessor, so a binding
 * can read them and cannot change them.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "platform/Event.h"
#include "platform/di/Inject.h"
#include "shell/services/IUserFavouritesRepository.h"
#include "shell/services/IUserSignIn.h"
#include "shell/viewmodels/CoreViewModel.h"

namespace rewinda::shell {

// The brand page's personal-area section: whether the viewer is signed in and has the brand in My List,
// following sign-in and My List changes while the section is shown.
class BrandHubVaultiaViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(bool isSignedIn READ IsSignedIn NOTIFY isSignedInChanged)
    Q_PROPERTY(bool isBrandInMyList READ IsBrandInMyList NOTIFY isBrandInMyListChanged)

public:
    using Inject = platform::di::Deps<IUserSignIn, IUserFavouritesRepository>;

    BrandHubVaultiaViewModel(std::shared_ptr<IUserSignIn> signinStatus,
                             std::shared_ptr<IUserFavouritesRepository> userFavourites);
    ~BrandHubVaultiaViewModel() override;

    using CoreViewModel::BindToData;
    using CoreViewModel::RebindFromCachedState;
    // Takes a BrandHubVaultiaModel; anything else fails with ArgumentException.
    void BindToData(const QVariant& data) override;
    void ClearCachedState() override;
    void RebindFromCachedState(const QVariant& data, NavigationMode mode) override;
    void OnNavigationActionChanged() override;

    bool IsSignedIn() const { return _isSignedIn; }
    void SetIsSignedIn(bool value);
    bool IsBrandInMyList() const { return _isBrandInMyList; }
    void SetIsBrandInMyList(bool value);
    const QString& BrandWebSafeTitle() const { return _brandWebSafeTitle; }

signals:
    void isSignedInChanged();
    void isBrandInMyListChanged();

private:
    void RefreshInListStatus();
    void FavouritesChanged();
    void SignInStatusChanged(bool isSignedIn);
    void Detach();
    // Takes the work as a closure, so a service callback can hand over its update instead of
    // touching the bound properties on its own thread.
    void OnUi(std::function<void()> action);

    std::shared_ptr<IUserSignIn> _signinStatus;
    std::shared_ptr<IUserFavouritesRepository> _userFavourites;
    // Empty while there is no subscription. The favourites event carries no value, so its handler
    // has to look the list state up again, while the sign-in event passes the new state as a bool.
    std::optional<platform::Event<>::Token> _favouritesToken;
    std::optional<platform::Event<bool>::Token> _signInToken;
    QString _brandWebSafeTitle;
    bool _isSignedIn = false;
    bool _isBrandInMyList = false;
};

}  // namespace rewinda::shell
