#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

#include "data/foundation/models/EpisodeModel.h"
#include "shell/services/IJsonStorageService.h"

namespace rewinda::shell {

// One programme whose guidance the viewer accepted in the current session, with the highest age rating
// accepted for it.
class GuidanceSessionContainer {
public:
    GuidanceSessionContainer() = default;
    // Copies the brand and the rating; a null episode leaves both unset.
    explicit GuidanceSessionContainer(const std::shared_ptr<const data::EpisodeModel>& episodeModel);

    const QString& WebSafeBrandNameString() const { return _webSafeBrandNameString; }
    void SetWebSafeBrandNameString(QString value) { _webSafeBrandNameString = std::move(value); }
    int GuidanceLevel() const { return _guidanceLevel; }
    void SetGuidanceLevel(int value) { _guidanceLevel = value; }

    // The same programme (ordinal, case-sensitive). Each of the three fails with ArgumentNullException
    // "episodeModel" for a null episode.
    bool IsSameBrand(const std::shared_ptr<const data::EpisodeModel>& episodeModel) const;
    // The same programme, rated no higher than already accepted.
    bool IsAlreadySaved(const std::shared_ptr<const data::EpisodeModel>& episodeModel) const;
    // Raises the level to the episode's rating when that is higher.
    void Update(const std::shared_ptr<const data::EpisodeModel>& episodeModel);

private:
    QString _webSafeBrandNameString;
    int _guidanceLevel = 0;
};

// Stored as {"WebSafeBrandNameString": text, "GuidanceLevel": number}.
template <>
struct JsonCodec<GuidanceSessionContainer> {
    static QJsonValue ToJson(const GuidanceSessionContainer& v);
    static std::optional<GuidanceSessionContainer> FromJson(const QJsonValue& j);
};

}  // namespace rewinda::shell
