/*
 * Takes its view model from the IoC container and turns a sign-in click into a message, which
 * BrandHubView listens for between arrival and departure.
 */
#include "views/brand/BrandHubVaultiaView.h"

#include "data/foundation/IoC.h"
#include "platform/mvvm/Messenger.h"
#include "shell/messages/SignInMessages.h"
#include "shell/viewmodels/brand/BrandHubVaultiaViewModel.h"

namespace rewinda::views {

BrandHubVaultiaView::BrandHubVaultiaView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(data::IoC::Get<shell::BrandHubVaultiaViewModel>());
}

void BrandHubVaultiaView::signInRequiredClicked() {
    platform::mvvm::Messenger::Default()->Send(shell::SignInRequiredModel{});
}

}  // namespace rewinda::views
