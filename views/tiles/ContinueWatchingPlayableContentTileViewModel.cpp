/*
 * Turns a continue-watching item into tile state in two stages. First the item's own marks and the
 * choice between unavailable, watched, resume and play are settled, with an episode or without
 * one. Then, if there is an episode, the common and brand rules run on it and the watched-episode
 * texts are written last. The second stage can touch the play and resume texts, so the first
 * stage's choice is saved and put back around it.
 */
#include "views/tiles/ContinueWatchingPlayableContentTileViewModel.h"

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ResumeModel.h"
#include "data/gateway/ContinueWatchingItemModel.h"

namespace rewinda::views {

namespace {

Visibility Shown(bool value) {
    return value ? Visibility::Visible : Visibility::Collapsed;
}

}  // namespace

ContinueWatchingPlayableContentTileViewModel::ContinueWatchingPlayableContentTileViewModel(QObject* parent)
    : BrandPlayableContentTileViewModel(parent) {
    _newSeriesVisibility = Visibility::Collapsed;
    _newEpisodeVisibility = Visibility::Collapsed;
    _nextEpisodeVisibility = Visibility::Collapsed;
    _watchedTextVisibility = Visibility::Collapsed;
    _unavailableVisibility = Visibility::Collapsed;
    _playIconVisibility = Visibility::Collapsed;
}

void ContinueWatchingPlayableContentTileViewModel::OnContentChanged(const std::shared_ptr<QObject>& item) {
    // An item of another type leaves the tile as it was.
    const auto* watching = qobject_cast<const data::ContinueWatchingItemModel*>(item.get());
    if (watching == nullptr) {
        return;
    }
    SetNewSeriesVisibility(Shown(watching->NewSeries()));
    SetNewEpisodeVisibility(Shown(watching->NewEpisode()));
    SetNextEpisodeVisibility(Shown(watching->NextEpisode()));
    const std::shared_ptr<data::EpisodeModel> episode = watching->Episode();
    const bool unavailable = !episode || episode->AssetInfoServiceUrl().isEmpty();
    // Every action mark is reset first, because the view model is reused for later items and the
    // branches below only turn on what they need.
    SetPlayTextVisibility(Visibility::Collapsed);
    SetResumeTextVisibility(Visibility::Collapsed);
    SetWatchedTextVisibility(Visibility::Collapsed);
    SetUnavailableVisibility(Visibility::Collapsed);
    SetPlayIconVisibility(Visibility::Visible);
    // The null value also matters at the end of the method, where it means that the item gave no
    // expiry text.
    SetTimeLeft(QString());
    if (unavailable) {
        SetPlayIconVisibility(Visibility::Collapsed);
        SetUnavailableVisibility(Visibility::Visible);
    } else if (episode->Resume() && episode->Resume()->Completed()) {
        SetWatchedTextVisibility(Visibility::Visible);
    } else if (episode->Resume() && episode->Resume()->Seconds().toInt() > 1) {
        SetResumeTextVisibility(Visibility::Visible);
    } else {
        SetPlayTextVisibility(Visibility::Visible);
    }
    if (watching->AboutToExpire() && !watching->TimeUntilExpiry().trimmed().isEmpty()) {
        SetTimeLeft(watching->TimeUntilExpiry());
    }
    // Without an episode the tile already carries its marks and the unavailable state; the titles
    // and other texts are left untouched.
    if (!episode) {
        return;
    }
    // The brand rules (the common ones first) for the wrapped episode; their action texts give way to
    // the ones decided above.
    const auto keepPlay = _playTextVisibility;
    const auto keepResume = _resumeTextVisibility;
    PlayableContentTileViewModel::OnContentChanged(episode);
    ApplyBrandRules(*episode);
    _playTextVisibility = keepPlay;
    _resumeTextVisibility = keepResume;
    // The item's own expiry text wins, in lower case: "3 Days Left" becomes "3 days left".
    // Otherwise _availability is used, which is why this call follows the common rules.
    ApplyWatchedEpisodeTexts(*episode, unavailable, _timeLeft.isNull() ? _availability : _timeLeft.toLower());
}

}  // namespace rewinda::views
