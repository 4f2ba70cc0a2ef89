/*
 * Holds the two ways out of a brand page section: to another page through the application's
 * current frame, and to the episode dialog through the section's own view model.
 */
#include "views/brand/BrandHubSections.h"

#include "data/foundation/IoC.h"
#include "shell/navigation/INavigationService.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/viewmodels/brand/AboutThisEpisodeDialogModel.h"
#include "views/base/CoreView.h"

namespace rewinda::views {

void NavigateFromBrandSection(const QVariant& parameter) {
    const auto navigation = data::IoC::Get<shell::INavigationService>();
    // Without a current frame the request is dropped.
    if (navigation && navigation->CurrentFrame() != nullptr) {
        shell::NavigateToCommand::Navigate(navigation->CurrentFrame(), parameter, QStringLiteral(""));
    }
}

void ShowAboutThisEpisode(CoreView& section, const std::shared_ptr<data::EpisodeModel>& episode) {
    // Callers may pass a null episode: BrandHubEpisodesView hands on whatever its search returned.
    if (!episode || section.ViewModel() == nullptr) {
        return;
    }
    auto model = std::make_shared<shell::AboutThisEpisodeDialogModel>();
    model->SetSummary(episode->Summary());
    model->SetGuidance(episode->Guidance());
    model->SetCompliance(episode->ComplianceText());
    model->SetEpisode(episode);
    model->SetBrandName(episode->WebSafeBrandNameString());
    model->SetCollectionName(episode->CollectionTitle());
    section.ViewModel()->ShowChildModalDialog(QVariant::fromValue(model), true);
}

}  // namespace rewinda::views
