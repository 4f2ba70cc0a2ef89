/*
 * Divides an episode's resume position by its running time, giving 0 whenever either is missing or
 * unusable.
 */
#include "views/tiles/EpisodeModelToProgressConverter.h"

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ResumeModel.h"
#include "shell/navigation/NavigationParameter.h"

namespace rewinda::views {

double EpisodeModelToProgressConverter::Progress(const data::EpisodeModel* episode) {
    if (episode == nullptr || !episode->Resume() || episode->Resume()->Seconds().isEmpty()) {
        return 0.0;
    }
    const double runningSeconds = episode->DurationTimespan().TotalSeconds();
    // Guards the division when the running time is zero or negative.
    if (runningSeconds <= 0) {
        return 0.0;
    }
    bool ok = false;
    const double position = episode->Resume()->Seconds().toDouble(&ok);
    // A position of 600 in a 2400-second episode gives 0.25; text that is not a number gives 0.
    return ok ? position / runningSeconds : 0.0;
}

QVariant EpisodeModelToProgressConverter::Convert(const QVariant& value) const {
    const auto object = shell::NavigationParameter::ToObject(value);
    // The local object keeps its hold while the raw pointer is in use. Another type casts to null,
    // so the result is 0 and not an invalid QVariant.
    return Progress(qobject_cast<const data::EpisodeModel*>(object.get()));
}

}  // namespace rewinda::views
