/*
 * Both handlers read the episode from the view model at the moment of the click, so the view keeps
 * no copy that could go stale.
 */
#include "views/brand/BrandHubWatchView.h"

#include "data/foundation/IoC.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/viewmodels/brand/BrandHubWatchViewModel.h"
#include "views/brand/BrandHubSections.h"

namespace rewinda::views {

BrandHubWatchView::BrandHubWatchView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(data::IoC::Get<shell::BrandHubWatchViewModel>());
}

void BrandHubWatchView::watchNowClicked() {
    const auto* vm = qobject_cast<shell::BrandHubWatchViewModel*>(ViewModel());
    // The cast gives null for a view model of another type, and without an episode there is
    // nothing to wrap in a workflow.
    if (vm == nullptr || !vm->Episode()) {
        return;
    }
    NavigateFromBrandSection(
        QVariant::fromValue(std::make_shared<data::PlayableContentWorkflow>(vm->Episode())));
}

void BrandHubWatchView::showAboutThisEpisode() {
    if (const auto* vm = qobject_cast<shell::BrandHubWatchViewModel*>(ViewModel())) {
        ShowAboutThisEpisode(*this, vm->Episode());
    }
}

}  // namespace rewinda::views
