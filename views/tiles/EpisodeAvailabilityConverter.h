#pragma once

#include <QString>
#include <QVariant>

#include "data/foundation/TimeSpan.h"

namespace rewinda::data {
class EpisodeModel;
}

namespace rewinda::views {

// How long an episode stays available, as a short text: minutes under an hour, hours under a day, days
// up to 30; none beyond 30 days or without an episode.
class EpisodeAvailabilityConverter {
public:
    QVariant Convert(const QVariant& value) const;
    static QString AvailabilityText(const data::EpisodeModel* episode);
    static QString AvailabilityText(data::TimeSpan remaining);
    // x rounded to the nearest whole number, halves to the even neighbour.
    static qint64 Round(double value);
};

}  // namespace rewinda::views
