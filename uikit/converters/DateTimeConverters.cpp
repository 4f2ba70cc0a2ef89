/*
 * Words dates, times and durations for the catch-up, transmission and episode views. Inputs are
 * first reduced to a data::DateTime or a model record, and unsuitable ones give an empty or
 * invalid result. TransmissionDateText and TransmissionTimeText do the shared formatting, and the
 * episode and guidance converters wrap them, turning a null text into an invalid variant. Language
 * comes from the services' culture and string table, except in CatchupTime and the literal "mins".
 */
#include <QDateTime>

#include <cmath>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/DateTime.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/converters/Converters.h"

namespace rewinda::uikit::converters {

namespace {

// Accepts exactly the two date types; a text that looks like a date is not parsed.
std::optional<data::DateTime> DateTimeOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<data::DateTime>()) {
        return value.value<data::DateTime>();
    }
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        return data::DateTime::FromQDateTime(value.toDateTime());
    }
    return std::nullopt;
}

// Copies the calendar fields as they are, so no time-zone conversion can move the day.
QDate DateOf(const data::DateTime& value) {
    return QDate(value.Year(), value.Month(), value.Day());
}

QTime TimeOf(const data::DateTime& value) {
    return QTime(value.Hour(), value.Minute(), value.Second());
}

// Lowers only the Latin markers, so day markers of other languages pass through unchanged.
QString Lowered(QString text) {
    return text.replace(QStringLiteral("AM"), QStringLiteral("am"))
        .replace(QStringLiteral("PM"), QStringLiteral("pm"));
}

// The server clock decides what today is; the local clock stands in only when there is no date
// service. The time of day is cut off so that whole days can be compared.
data::DateTime ServerToday(const Services& services) {
    if (services.dateTime) {
        return services.dateTime->ServerNow().Date();
    }
    return data::DateTime::FromQDateTime(QDateTime::currentDateTime()).Date();
}

// A pattern that cannot be filled is shown as it is, so a bad table text does not break the
// binding.
QString Fill(const QString& pattern, const QVariantList& arguments) {
    try {
        return data::CompositeFormat::Format(pattern, arguments);
    } catch (const std::exception&) {
        return pattern;
    }
}

// Minutes rounded to the nearest whole number, halves to the even neighbour.
qint64 RoundedMinutes(const data::TimeSpan& span) {
    const double minutes = span.TotalMinutes();
    const double floor = std::floor(minutes);
    const double fraction = minutes - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        return qint64(floor) + 1;
    }
    return qint64(floor);
}

}  // namespace

// The parameter picks the layout, and an unknown or missing one gives the full weekday and date,
// even for today. With "day", today and yesterday become words from the string table and an older
// date becomes its weekday name.
QVariant CatchUpDateToDisplayName(const QVariant& value, const QVariant& parameter,
                                  const Services& services) {
    const auto* day = RecordOf<data::CatchUpDayModel>(value);
    if (day == nullptr) {
        return {};
    }
    const data::DateTime today = ServerToday(services);
    const data::DateTime date = day->CatchUpDate().Date();
    // Both sides have had their time removed, so equality means the same calendar day.
    const bool isToday = date == today;
    const bool isYesterday = date == today.AddDays(-1);
    const QDate shown = DateOf(date);
    // Lowered here, so the names compared below must be written in lower case.
    const QString format = TextOf(parameter).toLower();
    const auto todayOr = [&](const QString& otherFormat) -> QVariant {
        if (isToday) {
            return services.CopyText(QStringLiteral("CatchUpDate-Today"));
        }
        if (isYesterday) {
            return services.CopyText(QStringLiteral("CatchUpDate-Yesterday"));
        }
        return services.culture.toString(shown, otherFormat);
    };
    if (format == u"todayyesterdaydatecompact") {
        return todayOr(QStringLiteral("ddd d MMM"));
    }
    if (format == u"date") {
        // This layout leaves today and yesterday blank instead of wording them.
        return isToday || isYesterday ? QStringLiteral("")
                                      : services.culture.toString(shown, QStringLiteral("d MMMM"));
    }
    if (format == u"day") {
        return todayOr(QStringLiteral("dddd"));
    }
    if (format == u"todayyesterdaydate") {
        return todayOr(QStringLiteral("dddd d MMMM"));
    }
    return services.culture.toString(shown, QStringLiteral("dddd d MMMM"));
}

// The smallest date counts as no date and gives a null string, which the wrappers rely on. June
// and July keep their full names, September is shortened to "Sept", and the other months use the
// culture's short form.
QString TransmissionDateText(const QVariant& dateTime, const Services& services) {
    const auto value = DateTimeOf(dateTime);
    if (!value || *value == data::DateTime::MinValue()) {
        return {};
    }
    const QDate date = DateOf(*value);
    switch (date.month()) {
        case 6:
        case 7:
            return services.culture.toString(date, QStringLiteral("ddd d MMMM yyyy"));
        // The full month name is written first so that the culture's own word for it can be found
        // and replaced: "7 September" becomes "7 Sept".
        case 9:
            return services.culture.toString(date, QStringLiteral("ddd d MMMM yyyy"))
                .replace(services.culture.monthName(9), QStringLiteral("Sept"));
        default:
            return services.culture.toString(date, QStringLiteral("ddd d MMM yyyy"));
    }
}

// Minutes appear only when they are not zero: in English 21:05 gives "9.05pm" and 21:00 gives
// "9pm". A missing or smallest date gives null, as in TransmissionDateText.
QString TransmissionTimeText(const QVariant& dateTime, const Services& services) {
    const auto value = DateTimeOf(dateTime);
    if (!value || *value == data::DateTime::MinValue()) {
        return {};
    }
    const QTime time = TimeOf(*value);
    return Lowered(services.culture.toString(
        time, time.minute() != 0 ? QStringLiteral("h.mmAP") : QStringLiteral("hAP")));
}

QVariant EpisodeModelToTransmissionDate(const QVariant& value, const Services& services) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    if (episode == nullptr) {
        return {};
    }
    const QString text = TransmissionDateText(QVariant::fromValue(episode->TransmissionDate()), services);
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant EpisodeModelToTransmissionTime(const QVariant& value, const Services& services) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    if (episode == nullptr) {
        return {};
    }
    // Archive episodes show no time; the empty text differs from the invalid variant given for a
    // non-episode.
    if (episode->RequestType() == data::RequestType::ARCHIVE) {
        return QStringLiteral("");
    }
    const QString text = TransmissionTimeText(QVariant::fromValue(episode->TransmissionDate()), services);
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant GuidanceDialogModelToTransmissionDate(const QVariant& transmissionDate, const QVariant& requestType,
                                               const Services& services) {
    const QString date = TransmissionDateText(transmissionDate, services);
    if (date.isNull()) {
        return {};
    }
    // The request type may arrive as the enum or as its name, and the name must match "ARCHIVE"
    // exactly.
    const bool archive = requestType.metaType() == QMetaType::fromType<data::RequestType>()
                             ? requestType.value<data::RequestType>() == data::RequestType::ARCHIVE
                             : TextOf(requestType) == u"ARCHIVE";
    if (archive) {
        return date;
    }
    // Both helpers reject the same inputs, so once the date is there the time is too, giving the
    // time, a space, then the date.
    return TransmissionTimeText(transmissionDate, services) + QStringLiteral(" ") + date;
}

// Shows a fixed two-hour slot from the start, in English form whatever the culture. Minutes are
// dropped and midnight is crossed normally: 23:00 gives "11pm - 1am".
QVariant CatchupTime(const QVariant& value) {
    const auto start = DateTimeOf(value);
    if (!start) {
        return QStringLiteral("");
    }
    const QLocale invariant = QLocale::c();
    const auto hour = [&](const data::DateTime& at) {
        return invariant.toString(TimeOf(at), QStringLiteral("hAP")).toLower();
    };
    return hour(*start) + QStringLiteral(" - ") + hour(start->AddHours(2));
}

QVariant EpisodeModelToDurationAndTimeRemaining(const QVariant& value, const Services& services) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    if (episode == nullptr) {
        return {};
    }
    const QString duration = QStringLiteral("%1 mins").arg(RoundedMinutes(episode->DurationTimespan()));
    static const data::DateTime Year3000(3000, 1, 1, 0, 0, 0, 0, data::DateTimeKind::Utc);
    // Only this exact instant counts as unlimited; any other end date goes on to the availability
    // text.
    if (episode->AvailableEnd() == Year3000) {
        return duration;
    }
    const QString remaining = services.availabilityText ? services.availabilityText(*episode) : QString();
    // The two-argument arg() fills both places in one pass, so a "%1" inside the availability text
    // is left alone.
    return remaining.isEmpty() ? duration : QStringLiteral("%1 | %2").arg(duration, remaining);
}

// Joins the duration and the remaining time without a separator, so any spacing has to come from
// the table texts. More than 30 days left adds nothing; exactly 30 still shows the count.
QVariant EpisodeModelToDurationAndDaysRemaining(const QVariant& value, const Services& services) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    if (episode == nullptr) {
        return {};
    }
    const QString duration = Fill(services.CopyText(QStringLiteral("Duration-Mins")),
                                  {RoundedMinutes(episode->DurationTimespan())});
    const data::TimeSpan remaining = episode->AvailableFor();
    const int days = remaining.Days();
    const int hours = remaining.Hours();
    if (days > 30) {
        return duration;
    }
    // Days are tested before hours, so one day and five hours reads as one day left.
    if (days == 1) {
        return duration + services.CopyText(QStringLiteral("Duration-OneDayLeft"));
    }
    if (days >= 2) {
        return duration + Fill(services.CopyText(QStringLiteral("Duration-NDaysLeft")), {days});
    }
    if (hours > 1) {
        return duration + Fill(services.CopyText(QStringLiteral("Duration-NHoursLeft")), {hours});
    }
    return duration + services.CopyText(QStringLiteral("Duration-OneHourLeft"));
}

}  // namespace rewinda::uikit::converters
