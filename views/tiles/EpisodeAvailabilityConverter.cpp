/*
 * Turns the time an episode has left into a localized text. The span is rounded separately to
 * days, minutes and hours, and the first unit whose rounded count fits its limit supplies the
 * text. A null string means there is nothing to show, and Convert passes that on as an invalid
 * QVariant.
 */
#include "views/tiles/EpisodeAvailabilityConverter.h"

#include <cfenv>
#include <cmath>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Localization.h"
#include "data/foundation/models/EpisodeModel.h"
#include "shell/navigation/NavigationParameter.h"

namespace rewinda::views {

namespace {

constexpr int kMaximumDays = 30;

QString Text(const char* key) {
    return data::Localization::GetByLocalizationKey(QString::fromLatin1(key));
}

// Only the plural text has a slot for the number; a count of 0 takes the plural too.
QString Counted(qint64 count, const char* one, const char* many) {
    return count == 1 ? Text(one) : data::CompositeFormat::Format(Text(many), {count});
}

}  // namespace

// 2.5 gives 2 and 3.5 gives 4. The result follows the thread's current floating-point rounding
// mode.
qint64 EpisodeAvailabilityConverter::Round(double value) {
    // The default rounding mode rounds halves to the even neighbour.
    return qint64(std::nearbyint(value));
}

QString EpisodeAvailabilityConverter::AvailabilityText(data::TimeSpan remaining) {
    // The limit applies to the rounded value: 30.5 days round to 30 and pass, 30.6 round to 31 and
    // give no text.
    const qint64 days = Round(remaining.TotalDays());
    if (days > kMaximumDays) {
        return {};
    }
    const qint64 minutes = Round(remaining.TotalMinutes());
    // Rounding can move a span up a unit: 59.5 minutes round to 60, fail this test and read as 1
    // hour. Likewise 23.5 hours round to 24 and read as 1 day.
    if (minutes < 60) {
        return Counted(minutes, "MinuteLeft", "MinutesLeft");
    }
    const qint64 hours = Round(remaining.TotalHours());
    if (hours < 24) {
        return Counted(hours, "HourLeft", "HoursLeft");
    }
    return Counted(days, "DayLeft", "DaysLeft");
}

QString EpisodeAvailabilityConverter::AvailabilityText(const data::EpisodeModel* episode) {
    return episode == nullptr ? QString() : AvailabilityText(episode->AvailableFor());
}

QVariant EpisodeAvailabilityConverter::Convert(const QVariant& value) const {
    const auto object = shell::NavigationParameter::ToObject(value);
    const QString text = AvailabilityText(qobject_cast<const data::EpisodeModel*>(object.get()));
    return text.isNull() ? QVariant() : QVariant(text);
}

}  // namespace rewinda::views
