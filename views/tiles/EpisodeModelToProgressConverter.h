#pragma once

#include <QVariant>

namespace rewinda::data {
class EpisodeModel;
}

namespace rewinda::views {

// The watched fraction of an episode: its resume position over its running time, not capped at 1.
class EpisodeModelToProgressConverter {
public:
    QVariant Convert(const QVariant& value) const;
    static double Progress(const data::EpisodeModel* episode);
};

}  // namespace rewinda::views
