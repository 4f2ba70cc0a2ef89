#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {

// Maps the gateway's brand and episode JSON onto the catalogue models. Every operation fails with
// JsonException when a present value has the wrong type or a required array is missing.
class BrandHubJsonHelper {
public:
    // The broadcaster's programme page address; it keys stored progress, so it never changes.
    static constexpr QStringView MediaAssetIdFormat =
        u"https://www.rewinda.tv/en-GB/TVEpisode/{0}-series-{1}-episode-{2}";

    // The episodes of "brand.episodes" that have an asset-information address, with the brand's data.
    static QList<std::shared_ptr<EpisodeModel>> ExtractEpisodes(const QJsonObject& json);
    // Null for an absent element.
    static std::shared_ptr<EpisodeModel> ExtractEpisode(const std::optional<QJsonValue>& episodeJson);
    static void CopyBrandDataToEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                       const QString& brandTitle, const QString& webSafeBrandTitle,
                                       ProgrammeTypeEnum programmeType);
    // Copies the brand data found at "brand.title", "brand.websafeTitle" and "brand.programmeType" of
    // `owner` onto the episode.
    static void CopyBrandDataFrom(const QJsonValue& owner, const std::shared_ptr<EpisodeModel>& episode);
    // An episode object that carries its own "brand": the episode with that brand's data. Anything but
    // an object fails, naming `what`.
    static std::shared_ptr<EpisodeModel> ExtractEpisodeWithOwnBrand(
        const std::optional<QJsonValue>& episodeJson, QStringView what);
    // The brands of every recommendation row, in document order; empty when there is none.
    static QList<std::shared_ptr<BrandModel>> ExtractRecommendedBrands(const QJsonObject& json);
    static std::shared_ptr<BrandModel> ExtractBrandFromParentJson(
        const std::optional<QJsonValue>& parentJson);
    static QString ExtractThemeFromParentJson(const std::optional<QJsonValue>& parentJson);
    // Null for an absent brand object.
    static std::shared_ptr<BrandModel> ExtractBrandFromBrandJson(const std::optional<QJsonValue>& brandJson);
    // `thumbUrl` with every digits-x-digits segment replaced by "{width}x{height}"; null when it is not
    // an absolute URL.
    static QUrl GetThumbUri(const QString& thumbUrl, int height, int width);

    // Exact, case-sensitive; anything unknown is Undefined.
    static ProgrammeTypeEnum ParseProgrammeType(const QString& text);
};

}  // namespace rewinda::data
