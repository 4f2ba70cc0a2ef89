/*
 * Answers playability and resume queries, treating a missing episode as unavailable with no resume
 * position.
 */
#include "data/foundation/EpisodeExtenstions.h"

#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {

bool EpisodeExtenstions::IsUnavailable(const std::shared_ptr<const EpisodeModel>& episode) {
    return !episode || episode->AssetInfoServiceUrl().isEmpty();
}

qint32 EpisodeExtenstions::ResumeInSeconds(const std::shared_ptr<const EpisodeModel>& episode) {
    if (!episode || !episode->Resume()) {
        return 0;
    }
    const QString seconds = episode->Resume()->Seconds().trimmed();
    if (seconds.isEmpty()) {
        return 0;
    }
    bool ok = false;
    // The whole text must parse as base 10: "42" gives 42, while "12.5" or a value beyond 32 bits
    // gives 0.
    const qint32 value = seconds.toInt(&ok, 10);
    return ok ? value : 0;
}

}  // namespace rewinda::data
