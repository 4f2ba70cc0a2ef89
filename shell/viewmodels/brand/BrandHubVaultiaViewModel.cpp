/*
 * Tracks whether the viewer is signed in and whether the bound brand is in their favourites.
 * Binding takes the brand's title, reads the current state once and subscribes to both services;
 * after that each event leads to a fresh look at the favourites. State changes caused by events
 * and replies go through OnUi. The subscriptions last until the next bind, until NavigateTo()
 * turns false or until destruction.
 */
#include "shell/viewmodels/brand/BrandHubVaultiaViewModel.h"

#include <QPointer>

#include <algorithm>

#include "data/foundation/Ensure.h"
#include "data/foundation/Exception.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/brand/BrandHubVaultiaModel.h"

namespace rewinda::shell {

BrandHubVaultiaViewModel::BrandHubVaultiaViewModel(std::shared_ptr<IUserSignIn> signinStatus,
                                                   std::shared_ptr<IUserFavouritesRepository> userFavourites)
    : _signinStatus(std::move(signinStatus)), _userFavourites(std::move(userFavourites)) {
    data::Ensure::NotNull(QStringLiteral("signinStatus"), _signinStatus);
    data::Ensure::NotNull(QStringLiteral("userFavourites"), _userFavourites);
}

BrandHubVaultiaViewModel::~BrandHubVaultiaViewModel() {
    // The services are shared and can outlive this object, so its handlers are taken off them
    // here.
    Detach();
}

void BrandHubVaultiaViewModel::OnUi(std::function<void()> action) {
    // The pointer is tested when the action runs, not when it is queued. That is why callers may
    // capture a bare this: an action whose view model has gone is dropped.
    QPointer<BrandHubVaultiaViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self, action = std::move(action)] {
        if (self) {
            action();
        }
    });
}

void BrandHubVaultiaViewModel::BindToData(const QVariant& data) {
    const auto model = std::dynamic_pointer_cast<BrandHubVaultiaModel>(NavigationParameter::ToObject(data));
    if (!model) {
        throw data::ArgumentException(QStringLiteral("Expected BrandHubVaultiaModel object."),
                                      QStringLiteral("data"));
    }
    _brandWebSafeTitle = model->BrandWebSafeTitle();
    // Must precede the refresh, which reads the flag to decide whether to ask for favourites at
    // all.
    SetIsSignedIn(_signinStatus->IsSignedIn());
    RefreshInListStatus();
    // Without this a second bind would overwrite the tokens, leaving the old handlers subscribed
    // and each event handled twice.
    Detach();
    QPointer<BrandHubVaultiaViewModel> self(this);
    _favouritesToken = _userFavourites->FavouritesChanged().Subscribe([self] {
        if (self) {
            self->FavouritesChanged();
        }
    });
    _signInToken = _signinStatus->SignInChanged().Subscribe([self](bool isSignedIn) {
        if (self) {
            self->SignInStatusChanged(isSignedIn);
        }
    });
}

void BrandHubVaultiaViewModel::Detach() {
    // Resetting the token makes a repeated call do nothing, as happens when navigation away is
    // followed by destruction.
    if (_favouritesToken) {
        _userFavourites->FavouritesChanged().Unsubscribe(*_favouritesToken);
        _favouritesToken.reset();
    }
    if (_signInToken) {
        _signinStatus->SignInChanged().Unsubscribe(*_signInToken);
        _signInToken.reset();
    }
}

void BrandHubVaultiaViewModel::FavouritesChanged() {
    // The repository raises this after each of its successful reads too, and answers the next read
    // from its cache, so reading again here settles after one more read; a failed read raises nothing.
    OnUi([this] { RefreshInListStatus(); });
}

void BrandHubVaultiaViewModel::SignInStatusChanged(bool isSignedIn) {
    // The flag and the list status change in one queued action, so the refresh sees the new flag.
    OnUi([this, isSignedIn] {
        SetIsSignedIn(isSignedIn);
        RefreshInListStatus();
    });
}

void BrandHubVaultiaViewModel::RefreshInListStatus() {
    // Signed out, the answer is false at once and the repository is not asked.
    if (!_isSignedIn) {
        SetIsBrandInMyList(false);
        return;
    }
    // The reply can come after the view model has gone, so the callback holds a guarded pointer.
    QPointer<BrandHubVaultiaViewModel> self(this);
    _userFavourites->GetFavourites().Then([self](const PendingResult<FavouritesList>& done) {
        if (!self) {
            return;
        }
        // Stays false when the read fails, so a failure shows the brand as not in the list.
        bool inList = false;
        if (done.Succeeded()) {
            const FavouritesList list = done.Result();
            // Read when the reply arrives: after a rebind in between, the list is matched against
            // the new brand.
            const QString title = self->_brandWebSafeTitle;
            inList = std::any_of(list.cbegin(), list.cend(), [&title](const auto& item) {
                // Entries that are null or have no brand are skipped; the titles must match
                // exactly, including case.
                return item && item->Brand() && item->Brand()->BrandWebSafeTitle() == title;
            });
        }
        self->OnUi([self, inList] { self->SetIsBrandInMyList(inList); });
    });
}

void BrandHubVaultiaViewModel::OnNavigationActionChanged() {
    // The next BindToData subscribes again.
    if (!NavigateTo()) {
        Detach();
    }
}

// Resets the values only; the subscriptions are left to Detach.
void BrandHubVaultiaViewModel::ClearCachedState() {
    SetIsSignedIn(false);
    SetIsBrandInMyList(false);
    _brandWebSafeTitle = QString();
    SetVisualStateName(QString());
    ClearCmsException();
}

void BrandHubVaultiaViewModel::RebindFromCachedState(const QVariant& data, NavigationMode mode) {
    (void)mode;
    TrackNavigationFromCache();
    // Cleared before binding, so the previous brand's status does not show while the new
    // favourites read is pending.
    ClearCachedState();
    BindToData(data);
}

void BrandHubVaultiaViewModel::SetIsSignedIn(bool value) {
    Set(_isSignedIn, value, u"IsSignedIn");
}

void BrandHubVaultiaViewModel::SetIsBrandInMyList(bool value) {
    Set(_isBrandInMyList, value, u"IsBrandInMyList");
}

}  // namespace rewinda::shell
