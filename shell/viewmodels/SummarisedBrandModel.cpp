/*
 * Derives a brand tile's two texts from the wrapped brand; with no brand wrapped, both are null
 * strings.
 */
#include "shell/viewmodels/SummarisedBrandModel.h"

#include "shell/viewmodels/EpisodeFormatting.h"

namespace rewinda::shell {

SummarisedBrandModel::SummarisedBrandModel(std::shared_ptr<data::BrandModel> brand, QObject* parent)
    : ContentWrapper(parent) {
    SetWrappedValue(std::move(brand));
}

QString SummarisedBrandModel::ShortSummary() const {
    const auto& brand = WrappedValue();
    if (!brand) {
        return {};
    }
    const QString shortSummary = brand->ShortSummary();
    // Trimming serves only the blank test: "  " falls back to the long summary, while " Drama " is
    // returned with its spaces.
    return shortSummary.trimmed().isEmpty() ? brand->Summary() : shortSummary;
}

QString SummarisedBrandModel::SummaryHeader() const {
    const auto& brand = WrappedValue();
    if (!brand) {
        return {};
    }
    switch (brand->ProgrammeType()) {
        case data::ProgrammeTypeEnum::Ssu:
        case data::ProgrammeTypeEnum::Sst:
        case data::ProgrammeTypeEnum::Msu:
        case data::ProgrammeTypeEnum::Mst:
        case data::ProgrammeTypeEnum::Lr:
        case data::ProgrammeTypeEnum::Fb:
        case data::ProgrammeTypeEnum::Afp:
            // A listed type can still give no header: a count of 0 yields a null string, 1 yields
            // "1 Episode".
            return EpisodeFormatting::FormatEpisodeCount(brand->EpisodeCount());
        default:
            return {};
    }
}

}  // namespace rewinda::shell
