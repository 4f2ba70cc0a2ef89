/*
 * Adapts the general playable tile to a brand's page, where channel, broadcast time and subtitle
 * are hidden and the episode's own name is the title. Episodes already watched take a second route
 * that shows the brand title and brings channel and subtitle back.
 */
#include "views/tiles/BrandPlayableContentTileViewModel.h"

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::views {

namespace {

// Programmes whose episodes carry no name of their own.
bool HasNoEpisodeTitle(data::ProgrammeTypeEnum type) {
    using Type = data::ProgrammeTypeEnum;
    // Numbers outside 0 to 9 count as untitled too, so an unknown value such as 12 gives an empty
    // title.
    return type == Type::Undefined || type == Type::Oos || type == Type::Fm || int(type) < 0 || int(type) > 9;
}

}  // namespace

void BrandPlayableContentTileViewModel::OnContentChanged(const std::shared_ptr<QObject>& item) {
    // The base class fills the tile first, and the brand rules then overwrite parts of it. An item
    // without an episode keeps the base result.
    PlayableContentTileViewModel::OnContentChanged(item);
    if (const auto* episode = EpisodeOf(item)) {
        ApplyBrandRules(*episode);
    }
}

void BrandPlayableContentTileViewModel::ApplyBrandRules(const data::EpisodeModel& episode) {
    SetBroadcastChannelVisibility(Visibility::Collapsed);
    SetBroadcastTimeVisibility(Visibility::Collapsed);
    SetSubTitleVisibility(Visibility::Collapsed);
    _title = HasNoEpisodeTitle(episode.ProgrammeType()) ? QStringLiteral("") : episode.Name();
    _availabilitySummary = _duration;
    // A duration of "45 min" and an availability of "3 days left" give "45 min | 3 days left"; a
    // null availability leaves the duration alone.
    if (!_availability.isNull()) {
        _availabilitySummary += QStringLiteral(" | ") + _availability;
    }
}

void BrandPlayableContentTileViewModel::ApplyWatchedEpisodeTexts(const data::EpisodeModel& episode,
                                                                 bool unavailable, const QString& timeLeft) {
    SetBroadcastChannelVisibility(Visibility::Visible);
    SetSubTitleVisibility(Visibility::Visible);
    SetChannelIcons(episode.TransmissionChannelCode());
    _title = episode.BrandTitle();
    // An unavailable episode shows its date and no availability line.
    if (unavailable) {
        _subTitle = episode.DateLabel();
        _availabilitySummary = QStringLiteral("");
    } else {
        ApplySubtitle(episode);
        _availabilitySummary = AvailabilityLine(episode, timeLeft);
    }
}

}  // namespace rewinda::views
