/*
 * Compares an episode with one accepted programme record and converts that record to and from
 * JSON. Brand decides whether the record applies at all, and then the age rating decides whether
 * the earlier acceptance covers the episode.
 */
#include "shell/services/GuidanceSessionContainer.h"

#include <algorithm>

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

namespace {

// These names are part of the stored format; renaming one makes records written earlier
// unreadable.
const QString kBrandKey = QStringLiteral("WebSafeBrandNameString");
const QString kLevelKey = QStringLiteral("GuidanceLevel");

void RequireEpisode(const std::shared_ptr<const data::EpisodeModel>& episodeModel) {
    data::Ensure::NotNull(QStringLiteral("episodeModel"), episodeModel);
}

}  // namespace

GuidanceSessionContainer::GuidanceSessionContainer(
    const std::shared_ptr<const data::EpisodeModel>& episodeModel) {
    if (episodeModel) {
        _webSafeBrandNameString = episodeModel->WebSafeBrandNameString();
        _guidanceLevel = episodeModel->AgeRating();
    }
}

bool GuidanceSessionContainer::IsSameBrand(
    const std::shared_ptr<const data::EpisodeModel>& episodeModel) const {
    RequireEpisode(episodeModel);
    return episodeModel->WebSafeBrandNameString() == _webSafeBrandNameString;
}

bool GuidanceSessionContainer::IsAlreadySaved(
    const std::shared_ptr<const data::EpisodeModel>& episodeModel) const {
    // With level 16 accepted, an episode of the same brand rated 12 or 16 is covered and one rated
    // 18 is not.
    return IsSameBrand(episodeModel) && episodeModel->AgeRating() <= _guidanceLevel;
}

void GuidanceSessionContainer::Update(const std::shared_ptr<const data::EpisodeModel>& episodeModel) {
    RequireEpisode(episodeModel);
    // Never lowers the level: 16 updated with a 12 stays 16. The brand is not checked, so callers
    // match it first.
    _guidanceLevel = std::max(_guidanceLevel, episodeModel->AgeRating());
}

QJsonValue JsonCodec<GuidanceSessionContainer>::ToJson(const GuidanceSessionContainer& v) {
    return QJsonObject{{kBrandKey, JsonCodec<QString>::ToJson(v.WebSafeBrandNameString())},
                       {kLevelKey, v.GuidanceLevel()}};
}

std::optional<GuidanceSessionContainer> JsonCodec<GuidanceSessionContainer>::FromJson(const QJsonValue& j) {
    if (!j.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = j.toObject();
    // A JSON null reads as null text, but a missing key is undefined and fails.
    const auto brand = JsonCodec<QString>::FromJson(object.value(kBrandKey));
    const auto level = JsonCodec<int>::FromJson(object.value(kLevelKey));
    // One rejected record makes the QList codec reject the whole stored list.
    if (!brand || !level) {
        return std::nullopt;
    }
    GuidanceSessionContainer container;
    container.SetWebSafeBrandNameString(*brand);
    container.SetGuidanceLevel(*level);
    return container;
}

}  // namespace rewinda::shell
