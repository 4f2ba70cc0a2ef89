/*
 * Connects the episode list in the layout with its view model. The layout hands episodes back as
 * plain objects, and Find turns them into the shared records that playing, the about dialog and
 * the latest mark work with. Changes of the viewer's progress are passed on as the view's own
 * signal, upon which bindings read the list again.
 */
#include "views/brand/BrandHubEpisodesView.h"

#include "data/foundation/IoC.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "platform/xaml/ListViewBase.h"
#include "shell/viewmodels/brand/BrandHubEpisodesViewModel.h"
#include "views/brand/BrandHubSections.h"
#include "views/tiles/PlayableContentTileViewModel.h"

namespace rewinda::views {

namespace {

// Compares by address. The result is null without a view model or when the episode is not in its
// list, and the callers then do nothing or answer false.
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
    auto vm = data::IoC::Get<shell::BrandHubEpisodesViewModel>();
    // Connected before the view model is set, so a change raised while it is being set also
    // reaches the bindings.
    connect(vm.get(), &shell::BrandHubEpisodesViewModel::progressListChanged, this,
            &BrandHubEpisodesView::progressListChanged);
    SetViewModel(vm);
}

void BrandHubEpisodesView::componentComplete() {
    CoreView::componentComplete();
    // The selection must follow the list from the start, so that an expander can find it later.
    platform::xaml::ListViewBase::For(FindName(QStringLiteral("EpisodesListView")));
}

QVariant BrandHubEpisodesView::ProgressListValue() const {
    const auto* vm = qobject_cast<shell::BrandHubEpisodesViewModel*>(ViewModel());
    if (vm == nullptr) {
        return {};
    }
    // Each read wraps a new list that cannot be changed through the value handed out.
    return QVariant::fromValue(
        ProgressList(std::make_shared<const QList<std::shared_ptr<data::Progress>>>(vm->GetProgressList())));
}

void BrandHubEpisodesView::playableContentTileViewExpanded() {
    QObject* list = FindName(QStringLiteral("EpisodesListView"));
    auto* selection = platform::xaml::ListViewBase::For(list);
    if (selection == nullptr) {
        return;
    }
    // Item positions must be current before the list scrolls to one of them.
    QMetaObject::invokeMethod(list, "forceLayout");
    if (selection->SelectedIndex() >= 0) {
        selection->ScrollIntoView(selection->SelectedIndex());
    }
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

// A latest id of "12345-001" becomes "12345/001" and matches the programme id of that form.
bool BrandHubEpisodesView::isLatest(QObject* episode) const {
    const auto* vm = qobject_cast<shell::BrandHubEpisodesViewModel*>(ViewModel());
    const auto record = Find(vm, episode);
    // A record is found only with a view model, so vm is not null once the first test has passed.
    if (!record || vm->LatestProgId().isEmpty()) {
        return false;
    }
    // The brand names its latest episode with "-" where programme ids have "/".
    return QString(vm->LatestProgId()).replace(QLatin1Char('-'), QLatin1Char('/')) == record->ProgrammeId();
}

}  // namespace rewinda::views
