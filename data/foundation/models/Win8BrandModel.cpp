/*
 * Builds a new programme record from an existing one by copying values through the inherited
 * setters, since a QObject cannot be copied. The source is left unchanged, and its parent is not
 * taken over.
 */
#include "data/foundation/models/Win8BrandModel.h"

namespace rewinda::data {

Win8BrandModel::Win8BrandModel(const BrandModel& brand, QObject* parent) : BrandModel(parent) {
    // The list is explicit: a field added to BrandModel reaches the copy only when a line for it
    // is added here.
    SetName(brand.Name());
    SetSummary(brand.Summary());
    SetSortLetter(brand.SortLetter());
    SetImageLink(brand.ImageLink());
    SetImageLink232x412(brand.ImageLink232x412());
    SetImageLink279x496(brand.ImageLink279x496());
    SetImageLink352x625(brand.ImageLink352x625());
    SetEpisodesLink(brand.EpisodesLink());
    SetBrandLink(brand.BrandLink());
    SetExpired(brand.Expired());
    SetBrandWebSafeTitle(brand.BrandWebSafeTitle());
    SetProgrammeType(brand.ProgrammeType());
    SetSeriesCount(brand.SeriesCount());
    SetEpisodeCount(brand.EpisodeCount());
    SetSeriesEpisodeCounts(brand.SeriesEpisodeCounts());
    SetNewEpisodesSinceFavourited(brand.NewEpisodesSinceFavourited());
}

}  // namespace rewinda::data
