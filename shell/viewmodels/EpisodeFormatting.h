#pragma once

#include <QString>

namespace rewinda::shell {

class EpisodeFormatting {
public:
    // Null for 0 or less, "1 Episode" for 1, otherwise "{n} Episodes" (invariant digits, no grouping).
    static QString FormatEpisodeCount(int episodeCount) {
        if (episodeCount <= 0) {
            return {};
        }
        if (episodeCount == 1) {
            return QStringLiteral("1 Episode");
        }
        return QStringLiteral("%1 Episodes").arg(episodeCount);
    }
};

}  // namespace rewinda::shell
