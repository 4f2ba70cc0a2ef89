#pragma once

#include <QObject>

#include <memory>

#include "data/foundation/IoC.h"

namespace rewinda::app {

// Where page layouts take their view models from: one read-only property per page view model, each read
// returning a new object made by the container. Each view model's issue adds its property here, in this
// order: SignInStatusViewModel, VaultiaViewModel, HelpAnswerViewModel, HelpViewModel, ErrorViewModel,
// SearchResultsPageViewModel, GuidanceDialogViewModel, CatchUpEpisodesResultsViewModel,
// PlayerPageViewModel, AboutThisProgrammeViewModel, AboutThisEpisodeViewModel,
// GenreBrandsResultsViewModel, CollectionsResultsViewModel, AtoZBrandsResultsViewModel,
// BrandHubPeopleAlsoWatchedViewModel, BrandHubEpisodesViewModel, BrandHubWatchViewModel,
// BrandHubViewModel, HomeChildViewModel, HomeSliceViewModel, HomeViewModel, MenuViewModel,
// PlayableContentTileViewModel, SettingsPageViewModel, ParentalIntroductionViewModel,
// EditParentalControlsViewModel, ParentalControlWizardViewModel, ForgottenPinViewModel,
// VerifyPinViewModel, SignInViewModel, BrandHubVaultiaViewModel.
class ViewModelLocator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A new view model of type T from the container; the container's failure is not caught.
    template <typename T>
    static std::shared_ptr<T> CreateViewModel() {
        return data::IoC::Get<T>();
    }
};

}  // namespace rewinda::app
