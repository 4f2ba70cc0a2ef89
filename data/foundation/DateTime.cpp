/*
 * Implements a date-time as a count of ticks since 0001-01-01 plus a kind that marks it as UTC,
 * local or unspecified. Calendar fields pass through DaysFromCivil and CivilFromDays, so
 * construction, GetDate and AddMonths share one day count. Arithmetic throws when a result leaves
 * the range 0 to MaxTicks, while zone conversions clamp to it. TryParse reads two fixed layouts,
 * and ToString expands one-letter formats into custom patterns which it then interprets. The
 * operations here leave the value as it is and return a new one.
 */
#include "data/foundation/DateTime.h"

#include <QTimeZone>

#include <array>
#include <cmath>

#include "data/foundation/Exception.h"
#include "platform/system/Clock.h"

namespace rewinda::data {

namespace {

constexpr qint64 TicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr qint64 UnixEpochDays = 719162;

// Starts with Sunday because ToString indexes it with the value of GetDayOfWeek, where Sunday is
// 0.
constexpr std::array<const char16_t*, 7> DayNames = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                     u"Thursday", u"Friday", u"Saturday"};
constexpr std::array<const char16_t*, 12> MonthNames = {u"January",   u"February", u"March",    u"April",
                                                        u"May",       u"June",     u"July",     u"August",
                                                        u"September", u"October",  u"November", u"December"};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d) {
    // Counts years from March, so January and February belong to the year before and a leap day is
    // the last day of its year. 1970-01-01 becomes year 1969: era 4, year of era 369, day of year
    // 306, and the sum 719468 cancels to 0.
    y -= m <= 2 ? 1 : 0;
    // Rounds the division down for negative years too, so that yoe stays within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 gives era 4, year of era 369 and day of year 306; month index 10
// counted from March is January, which puts the result in the following calendar year, 1970.
void CivilFromDays(qint64 z, int& year, int& month, int& day) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365; without this, the last days of a cycle would
    // be counted into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    // Turns the March-based month back into 1 to 12: 0 is March, 10 is January.
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(qint64(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException(
        QStringLiteral("value"),
        QStringLiteral("The added or subtracted value results in an un-representable "
                       "DateTime."));
}

// Keeps zone conversions from failing at the ends of the range: the first midnight of year 1 in a
// zone east of UTC would fall below zero and stays at 0 instead.
qint64 ClampTicks(qint64 ticks) {
    return std::clamp<qint64>(ticks, 0, DateTime::MaxTicks);
}

// The width is a minimum, so longer numbers are not cut: 2024 with width 3 stays "2024".
QString Padded(qint64 value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Takes the sign before dropping it, because a negative remainder would spoil the minutes: -12600
// seconds is 210 minutes and gives "-03:30". Seconds within a minute are not shown.
QString OffsetText(qint64 offsetSeconds, int digits, bool withMinutes) {
    const QChar sign = offsetSeconds < 0 ? u'-' : u'+';
    const qint64 magnitude = std::abs(offsetSeconds) / 60;
    QString text = sign + Padded(magnitude / 60, digits);
    if (withMinutes) {
        text += u':' + Padded(magnitude % 60, 2);
    }
    return text;
}

// Length of the run of equal characters that starts at pos, at least 1. The position must lie
// inside the format.
int RepeatCount(QStringView format, qsizetype pos) {
    int n = 1;
    while (pos + n < format.size() && format.at(pos + n) == format.at(pos)) {
        ++n;
    }
    return n;
}

}  // namespace

// Both ends of the range are allowed. The factories and arithmetic below build their results here
// or from checked parts, which keeps the tick count within 0 to MaxTicks.
DateTime::DateTime(qint64 ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(QStringLiteral("ticks"),
                                          QStringLiteral("Ticks must be between DateTime.MinValue.Ticks and "
                                                         "DateTime.MaxValue.Ticks."));
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // Tested before the date, so when both are bad the exception names the time. A leap second,
    // 60, is rejected.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeException(QString(),
                                          QStringLiteral("Hour, Minute, and Second parameters describe "
                                                         "an un-representable DateTime."));
    }
    _ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(QStringLiteral("year"),
                                          QStringLiteral("Year must be between 1 and 9999."));
    }
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The year is checked only for February, through IsLeapYear; for other months it has no influence
// on the result. Callers that need a valid year test it themselves.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException(QStringLiteral("month"),
                                          QStringLiteral("Month must be between one and twelve."));
    }
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Lengths[month - 1];
}

qint64 DateTime::DateToTicks(int year, int month, int day) {
    // The order matters: year and month are tested before DaysInMonth runs, so a bad date gives
    // this exception and not one from the helper.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException(QString(),
                                          QStringLiteral("Year, Month, and Day parameters describe an "
                                                         "un-representable DateTime."));
    }
    // Moves the day count from 1970 to year 1: 0001-01-01 is -719162 + 719162 = 0 days, and
    // 1970-01-01 is 719162.
    return (DaysFromCivil(year, unsigned(month), unsigned(day)) + UnixEpochDays) * TicksPerDay;
}

// Undoes DateToTicks for the whole days and ignores the time of day. Year, Month and Day repeat
// the full conversion, so code that needs several fields calls this once.
void DateTime::GetDate(int& year, int& month, int& day) const {
    CivilFromDays(_ticks / TicksPerDay - UnixEpochDays, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, hence the added 1 with Sunday as 0. For 1970-01-01, 719163 %
    // 7 is 4, a Thursday.
    return DayOfWeek((_ticks / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    // Counts from 1: the first of January has 0 days behind it and gives 1, the first of February
    // gives 32.
    return int((_ticks - DateToTicks(Year(), 1, 1)) / TicksPerDay) + 1;
}

DateTime DateTime::Date() const {
    // Cuts off the time of day and keeps the kind.
    return DateTime(_ticks - _ticks % TicksPerDay, _kind);
}

DateTime DateTime::AddTicks(qint64 ticks) const {
    qint64 sum = 0;
    // The sum of two 64-bit counts can wrap around, which is undefined for signed values, so
    // overflow is caught before the range is compared.
    if (__builtin_add_overflow(_ticks, ticks, &sum) || sum < 0 || sum > MaxTicks) {
        ThrowUnrepresentable();
    }
    return DateTime(sum, _kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(TimeSpan::FromMilliseconds(value).Ticks());
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(TimeSpan::FromSeconds(value).Ticks());
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(TimeSpan::FromMinutes(value).Ticks());
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(TimeSpan::FromHours(value).Ticks());
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(TimeSpan::FromDays(value).Ticks());
}

// Counts months in one number, so that year changes need no special case. 2024-01-31 plus one
// month: 2024 * 12 + 0 + 1 = 24289, which is year 2024 and month 2, and the day is lowered from 31
// to 29. The time of day and the kind are kept.
DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    const qint64 index = qint64(y) * 12 + (m - 1) + months;
    const qint64 year = index / 12;
    // Index 12 is January of year 1. The index is tested rather than the year because division
    // truncates towards zero.
    if (index < 12 || year > 9999) {
        ThrowUnrepresentable();
    }
    const int month = int(index % 12) + 1;
    const int day = std::min(d, DaysInMonth(int(year), month));
    return DateTime(DateToTicks(int(year), month, day) + _ticks % TicksPerDay, _kind);
}

// Reads the wall-clock fields as local time whatever the kind, and asks Qt for the offset in force
// at that moment, so daylight saving follows the date and not the present day.
qint64 DateTime::LocalOffsetSeconds() const {
    int y, m, d;
    GetDate(y, m, d);
    const QTime time(Hour(), Minute(), Second());
    return QDateTime(QDate(y, m, d), time, Qt::LocalTime).offsetFromUtc();
}

// An unspecified value is taken as local time here, whereas ToLocalTime takes it as UTC.
// Converting one there and back therefore does not cancel out.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(ClampTicks(_ticks - LocalOffsetSeconds() * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    // Milliseconds since 1970, used just to look up the offset. The offset is then added to the
    // original ticks, so the part below a millisecond survives.
    const qint64 msecs = (_ticks / TicksPerDay - UnixEpochDays) * 86'400'000 +
                         _ticks % TicksPerDay / TimeSpan::TicksPerMillisecond;
    const qint64 offset = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime().offsetFromUtc();
    return DateTime(ClampTicks(_ticks + offset * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

// An unspecified value becomes local time, and ticks below a millisecond are lost because QTime
// does not hold them.
QDateTime DateTime::ToQDateTime() const {
    int y, m, d;
    GetDate(y, m, d);
    const QTime time(Hour(), Minute(), Second(), Millisecond());
    return QDateTime(QDate(y, m, d), time, _kind == DateTimeKind::Utc ? Qt::UTC : Qt::LocalTime);
}

// Local values keep their wall clock and become Local; those with another time spec, such as a
// fixed offset or a named zone, are converted to UTC. Throws for an invalid value, and through the
// constructor for a year outside 1 to 9999.
DateTime DateTime::FromQDateTime(const QDateTime& value) {
    if (!value.isValid()) {
        throw ArgumentException(QStringLiteral("The date-time is not valid."), QStringLiteral("value"));
    }
    const bool local = value.timeSpec() == Qt::LocalTime;
    const QDateTime wall = local ? value : value.toUTC();
    const QDate date = wall.date();
    const QTime time = wall.time();
    return DateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                    time.msec(), local ? DateTimeKind::Local : DateTimeKind::Utc);
}

DateTime DateTime::UtcNow(const platform::system::Clock& clock) {
    // Converting to UTC first makes FromQDateTime choose the Utc kind.
    return FromQDateTime(clock.UtcNow().toUTC());
}

DateTime DateTime::Now(const platform::system::Clock& clock) {
    return UtcNow(clock).ToLocalTime();
}

DateTime DateTime::Today(const platform::system::Clock& clock) {
    return Now(clock).Date();
}

// Accepts "yyyy-MM-dd" or "MM/dd/yyyy", with an optional time after 'T' or a space. A fraction and
// a zone are read for the dashed layout only. The result is Utc for 'Z', Local for a numeric
// offset and Unspecified without a zone; unreadable text gives nullopt, not an exception.
std::optional<DateTime> DateTime::TryParse(QStringView input) {
    const QStringView text = input.trimmed();
    qsizetype pos = 0;
    // Reads exactly the given count of digits and advances pos only on success.
    const auto number = [&](int digits, int& out) {
        if (pos + digits > text.size()) {
            return false;
        }
        out = 0;
        for (int i = 0; i < digits; ++i) {
            const QChar c = text.at(pos + i);
            if (c < u'0' || c > u'9') {
                return false;
            }
            out = out * 10 + (c.unicode() - u'0');
        }
        pos += digits;
        return true;
    };
    const auto take = [&](QChar c) {
        if (pos < text.size() && text.at(pos) == c) {
            ++pos;
            return true;
        }
        return false;
    };

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    qint64 fraction = 0;
    // A slash in third place settles the layout before anything is consumed, so no backtracking is
    // needed.
    const bool general = text.size() >= 3 && text.at(2) == u'/';
    if (general) {
        if (!number(2, month) || !take(u'/') || !number(2, day) || !take(u'/') || !number(4, year)) {
            return std::nullopt;
        }
    } else if (!number(4, year) || !take(u'-') || !number(2, month) || !take(u'-') || !number(2, day)) {
        return std::nullopt;
    }
    bool hasZone = false;
    bool utc = false;
    qint64 offsetSeconds = 0;
    if (pos < text.size()) {
        if (!(take(u'T') || (take(u' ')))) {
            return std::nullopt;
        }
        if (!number(2, hour) || !take(u':') || !number(2, minute)) {
            return std::nullopt;
        }
        if (take(u':')) {
            if (!number(2, second)) {
                return std::nullopt;
            }
            // Scales the fraction to seven digits, the size of a tick: ".25" reads 25 and is
            // multiplied by ten five times to 2,500,000 ticks. Digits after the seventh are
            // consumed but dropped without rounding.
            if (!general && take(u'.')) {
                int digits = 0;
                while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
                    if (digits < 7) {
                        fraction = fraction * 10 + (text.at(pos).unicode() - u'0');
                    }
                    ++digits;
                    ++pos;
                }
                if (digits == 0) {
                    return std::nullopt;
                }
                for (int i = digits; i < 7; ++i) {
                    fraction *= 10;
                }
            }
        }
        if (!general && pos < text.size()) {
            hasZone = true;
            if (take(u'Z') || take(u'z')) {
                utc = true;
            } else {
                const QChar sign = text.at(pos);
                if (sign != u'+' && sign != u'-') {
                    return std::nullopt;
                }
                ++pos;
                int offsetHours = 0, offsetMinutes = 0;
                if (!number(2, offsetHours)) {
                    return std::nullopt;
                }
                // The minutes and their colon are optional, so "+05", "+0530" and "+05:30" are all
                // read.
                if (pos < text.size()) {
                    take(u':');
                    if (!number(2, offsetMinutes)) {
                        return std::nullopt;
                    }
                }
                if (offsetHours > 14 || offsetMinutes > 59) {
                    return std::nullopt;
                }
                offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (sign == u'-' ? -1 : 1);
            }
        }
        if (pos != text.size()) {
            return std::nullopt;
        }
    }
    // The year and month tests must stand before DaysInMonth, which throws for a bad month, or for
    // February of year 0, where this method promises nullopt.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    const qint64 ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
    if (!hasZone) {
        return DateTime(ticks, DateTimeKind::Unspecified);
    }
    // Local time minus its offset is UTC: 10:00 at +02:00 is 08:00. Near the ends of the range
    // this can leave it, so it is tested before the constructor would throw.
    const qint64 utcTicks = ticks - offsetSeconds * TimeSpan::TicksPerSecond;
    if (utcTicks < 0 || utcTicks > MaxTicks) {
        return std::nullopt;
    }
    const DateTime instant(utcTicks, DateTimeKind::Utc);
    // A numeric offset gives local time on this machine, even for "+00:00"; the offset from the
    // text is not kept.
    return utc ? instant : instant.ToLocalTime();
}

DateTime DateTime::Parse(QStringView text) {
    if (auto value = TryParse(text)) {
        return *value;
    }
    throw FormatException(QStringLiteral("String '%1' was not recognized as a valid DateTime.").arg(text));
}

QString DateTime::ToString() const {
    return ToString(u"G");
}

// One-letter formats call this method again with a longer pattern, so the recursion is a level or
// two deep; everything else is interpreted character by character below.
QString DateTime::ToString(QStringView format) const {
    if (format.isEmpty()) {
        format = u"G";
    }
    if (format.size() == 1) {
        switch (format.at(0).unicode()) {
            case 'd':
                return ToString(u"MM/dd/yyyy");
            case 'D':
                return ToString(u"dddd, dd MMMM yyyy");
            case 'f':
                return ToString(u"dddd, dd MMMM yyyy HH:mm");
            case 'F':
                return ToString(u"dddd, dd MMMM yyyy HH:mm:ss");
            case 'g':
                return ToString(u"MM/dd/yyyy HH:mm");
            case 'G':
                return ToString(u"MM/dd/yyyy HH:mm:ss");
            case 'm':
            case 'M':
                return ToString(u"MMMM dd");
            case 'o':
            case 'O':
                return ToString(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
            case 'r':
            case 'R':
                // The pattern ends in a literal GMT, so a local value is converted first. An
                // unspecified one is printed as it stands.
                return (_kind == DateTimeKind::Local ? ToUniversalTime() : *this)
                    .ToString(u"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
            case 's':
                return ToString(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss");
            case 't':
                return ToString(u"HH:mm");
            case 'T':
                return ToString(u"HH:mm:ss");
            case 'u':
                return ToString(u"yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
            case 'y':
            case 'Y':
                return ToString(u"yyyy MMMM");
            default:
                throw FormatException(QStringLiteral("Input string was not in a correct format."));
        }
    }
    // The percent sign lets one letter be used as a custom pattern: "%d" prints the day number,
    // while "d" alone is the short date.
    if (format.size() == 2 && format.at(0) == u'%') {
        format = format.mid(1);
    }

    int year, month, day;
    GetDate(year, month, day);
    QString out;
    // The header has no increment, so a branch must advance i itself, usually by the length of the
    // run it handled; one that did not would loop forever.
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        const int n = RepeatCount(format, i);
        switch (c.unicode()) {
            case 'y':
                // One or two letters print the year within its century, so 2005 is "5" or "05";
                // more letters print the full year, padded to their count.
                out += n <= 2 ? Padded(year % 100, n) : Padded(year, n);
                i += n;
                break;
            case 'M':
                out += n >= 4   ? QString::fromUtf16(MonthNames[size_t(month - 1)])
                       : n == 3 ? QString::fromUtf16(MonthNames[size_t(month - 1)]).left(3)
                                : Padded(month, n);
                i += n;
                break;
            case 'd': {
                const QString name = QString::fromUtf16(DayNames[size_t(GetDayOfWeek())]);
                out += n >= 4 ? name : n == 3 ? name.left(3) : Padded(day, n);
                i += n;
                break;
            }
            case 'H':
                out += Padded(Hour(), std::min(n, 2));
                i += n;
                break;
            case 'h':
                // On the 12-hour clock both midnight and noon are 12, and 15 becomes 3.
                out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2));
                i += n;
                break;
            case 'm':
                out += Padded(Minute(), std::min(n, 2));
                i += n;
                break;
            case 's':
                out += Padded(Second(), std::min(n, 2));
                i += n;
                break;
            case 'f':
            case 'F': {
                // A tick is the seventh decimal of a second, so there is nothing finer to print.
                if (n > 7) {
                    throw FormatException(QStringLiteral("Input string was not in a correct format."));
                }
                qint64 scaled = _ticks % TimeSpan::TicksPerSecond;
                // Drops the digits not asked for instead of rounding: 1,234,567 ticks with "fff"
                // are divided by ten four times and give "123".
                for (int k = n; k < 7; ++k) {
                    scaled /= 10;
                }
                QString digits = Padded(scaled, n);
                if (c == u'F') {
                    while (digits.endsWith(u'0')) {
                        digits.chop(1);
                    }
                    // When 'F' leaves no digits, the point already written goes as well, so
                    // "ss.FFF" on a whole second prints just the seconds.
                    if (digits.isEmpty() && out.endsWith(u'.')) {
                        out.chop(1);
                    }
                }
                out += digits;
                i += n;
                break;
            }
            case 't':
                out += (Hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")).left(n == 1 ? 1 : 2);
                i += n;
                break;
            case 'g':
                out += QStringLiteral("A.D.");
                i += n;
                break;
            case 'K':
                // An unspecified value writes nothing. TryParse can thus recover the kind from the
                // 'o' form: 'Z' is Utc, an offset Local, and no suffix Unspecified.
                if (_kind == DateTimeKind::Utc) {
                    out += u'Z';
                } else if (_kind == DateTimeKind::Local) {
                    out += OffsetText(LocalOffsetSeconds(), 2, true);
                }
                ++i;
                break;
            case 'z': {
                // Unlike 'K', an unspecified value prints the local offset here. At five and a
                // half hours east, "z" gives "+5", "zz" gives "+05" and "zzz" gives "+05:30".
                const qint64 offset = _kind == DateTimeKind::Utc ? 0 : LocalOffsetSeconds();
                out += OffsetText(offset, n == 1 ? 1 : 2, n >= 3);
                i += n;
                break;
            }
            case '\'':
            case '"': {
                // The text ends at the next quote of the same sort, so the other quote can appear
                // inside it; letters within are copied and not interpreted.
                const qsizetype end = format.indexOf(c, i + 1);
                if (end < 0) {
                    throw FormatException(
                        QStringLiteral("Cannot find a matching quote character for the character "
                                       "'%1'.")
                            .arg(c));
                }
                out += format.mid(i + 1, end - i - 1);
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    throw FormatException(QStringLiteral("Input string was not in a correct format."));
                }
                out += format.at(i + 1);
                i += 2;
                break;
            case '%':
                ++i;
                break;
            // Separators such as ':' and '/' end up here and are copied as they are, with no
            // regard to a locale.
            default:
                out += c;
                ++i;
                break;
        }
    }
    return out;
}

}  // namespace rewinda::data
