/*
 * Builds a campaign value from a home slice and the button's position in it when the attached
 * button is clicked. OnClick reads the slice view model through its named properties, asks
 * CampaignNaming for the slice's label and sends nothing if the view model, slice or label is
 * absent. ExtraValue adds a state label for two kinds of slice and relies on the checks OnClick
 * has already made.
 */
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignHomePageButtonBehaviour.h"

#include "data/foundation/EpisodeExtenstions.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "uikit/behaviours/campaign/CampaignMessages.h"
#include "uikit/behaviours/campaign/CampaignNaming.h"

namespace rewinda::uikit {

void AnalyticsInternalCampaignHomePageButtonBehaviour::SetHomeSliceViewModel(QObject* viewModel) {
    if (viewModel != _homeSliceViewModel) {
        _homeSliceViewModel = viewModel;
        emit homeSliceViewModelChanged();
    }
}

void AnalyticsInternalCampaignHomePageButtonBehaviour::OnAttached() {
    CampaignMessages::ConnectClick(this, SLOT(OnClick()), [this](QMetaObject::Connection c) { Track(c); });
}

void AnalyticsInternalCampaignHomePageButtonBehaviour::OnClick() {
    QObject* viewModel = _homeSliceViewModel;
    if (viewModel == nullptr || _index < 0) {
        return;
    }
    const data::SliceModel* slice = CampaignNaming::SliceOf(viewModel->property("slice"));
    if (slice == nullptr) {
        return;
    }
    const auto name = CampaignNaming::SliceName(*slice, CampaignNaming::Use::ItemButton);
    if (!name) {
        return;
    }
    // Both positions count from zero here and from one in the value: slice index 2 and button
    // index 0 of a slice labelled most_popular give homepage_most_popular_p3_l1.
    const int sliceIndex = viewModel->property("index").toInt();
    CampaignMessages::Send(
        QStringLiteral("homepage_%1_p%2_l%3").arg(*name).arg(sliceIndex + 1).arg(_index + 1),
        ExtraValue(viewModel));
}

QString AnalyticsInternalCampaignHomePageButtonBehaviour::ExtraValue(QObject* viewModel) const {
    if (!viewModel->property("isContinueWatching").toBool() && !viewModel->property("isMyList").toBool()) {
        return {};
    }
    const data::SliceModel* slice = CampaignNaming::SliceOf(viewModel->property("slice"));
    const auto items = slice->SliceItems();
    // The list may be shorter than the button's index or hold an empty entry; OnClick has already
    // rejected a negative index.
    if (items.size() <= _index || !items.at(_index)) {
        return {};
    }
    const auto& item = items.at(_index);
    // The first match wins, so an item with both a new series and a new episode gets
    // label_new_series.
    if (item->NewSeriesAvailable()) {
        return QStringLiteral("label_new_series");
    }
    const auto episode = item->Episode();
    if (!episode) {
        return {};
    }
    if (episode->NewEpisode()) {
        return QStringLiteral("label_new_episode");
    }
    if (episode->NextEpisode()) {
        return QStringLiteral("label_next_episode");
    }
    if (episode->NewSeries()) {
        return QStringLiteral("label_new_series");
    }
    if (episode->AboutToExpire()) {
        return QStringLiteral("label_about_to_expire");
    }
    // Resume is the fallback for an episode in none of the states above, unless it is unavailable.
    if (!data::EpisodeExtenstions::IsUnavailable(episode)) {
        return QStringLiteral("label_resume");
    }
    return {};
}

}  // namespace rewinda::uikit
