#include "views/brand/BrandHubEpisodesView.h"

#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/viewmodels/brand/BrandHubEpisodesViewModel.h"
#include "shell/viewmodels/brand/BrandHubWatchViewModel.h"
#include "views/brand/BrandHubSections.h"

namespace rewinda::views {

namespace {

std::shared_ptr<data::EpisodeModel> Find(const shell::BrandHubEpisodesViewModel* vm, QObject* episode) {
    if (vm == nullptr) {
        return nullptr;
    }
    for (const auto& e : vm->Episodes()) {
        if (e.get() == episode) {
            return e;
        }
    }
    return nullptr;
}

}  // namespace

BrandHubEpisodesView::BrandHubEpisodesView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(data::IoC::Get<shell::BrandHubEpisodesViewModel>());
}

void BrandHubEpisodesView::playEpisode(QObject* episode) {
    if (const auto record = Find(qobject_cast<shell::BrandHubEpisodesViewModel*>(ViewModel()), episode)) {
        NavigateFromBrandSection(
            QVariant::fromValue(std::make_shared<data::PlayableContentWorkflow>(record)));
    }
}

void BrandHubEpisodesView::showAboutThisEpisode(QObject* episode) {
    ShowAboutThisEpisode(*this, Find(qobject_cast<shell::BrandHubEpisodesViewModel*>(ViewModel()), episode));
}

bool BrandHubEpisodesView::isResumeable(QObject* episode) const {
    const auto* vm = qobject_cast<shell::BrandHubEpisodesViewModel*>(ViewModel());
    const auto record = Find(vm, episode);
    if (!record) {
        return false;
    }
    return shell::BrandHubWatchViewModel::HasRecentProgress(
        vm->GetProgressList(), record->MediaAssetId(), data::IoC::Get<data::IDateTimeService>()->ServerNow());
}

bool BrandHubEpisodesView::isLatest(QObject* episode) const {
    const auto* vm = qobject_cast<shell::BrandHubEpisodesViewModel*>(ViewModel());
    const auto record = Find(vm, episode);
    if (!record || vm->LatestProgId().isEmpty()) {
        return false;
    }
    // The brand names its latest episode with "-" where programme ids have "/".
    return QString(vm->LatestProgId()).replace(QLatin1Char('-'), QLatin1Char('/')) == record->ProgrammeId();
}

}  // namespace rewinda::views
