#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

#include "platform/media/MediaTypes.h"

namespace rewinda::platform::media {

// One playable linear advert of a VAST document, with the addresses told of its progress.
struct LinearCreative {
    QString adId;
    QUrl mediaFile;
    // As the document states it; the played clip's own length wins.
    Milliseconds duration{0};
    QList<QUrl> impressions;
    QList<QUrl> errors;
    // Tracking event name ("start", "firstQuartile", "midpoint", "thirdQuartile", "complete", ...) to
    // the addresses told of it.
    QHash<QString, QList<QUrl>> tracking;
};

enum class AdBreakKind { Preroll, Midroll, Postroll };

// One break of the schedule: when it plays and what.
struct AdBreak {
    QString breakId;
    AdBreakKind kind = AdBreakKind::Midroll;
    // The programme position of a mid-roll.
    Milliseconds time{0};
    std::vector<LinearCreative> creatives;
    // Error addresses of adverts that were dropped while reading (no usable media); told when the break
    // plays, as the advert would have been.
    QList<QUrl> rejectedErrors;
};

struct AdSchedule {
    std::vector<AdBreak> breaks;
};

}  // namespace rewinda::platform::media
