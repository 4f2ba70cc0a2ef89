#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <compare>
#include <optional>

#include "data/foundation/TimeSpan.h"

namespace rewinda::platform::system {
class Clock;
}

namespace rewinda::data {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian),
// with a kind telling whether it is universal, local or unspecified time. Comparison looks at ticks only.
// Every text form is that of the invariant culture.
class DateTime {
public:
    static constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] fail with ArgumentOutOfRangeException.
    explicit DateTime(qint64 ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    qint64 Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return int(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Arithmetic keeps the kind; a result outside [MinValue, MaxValue] fails with
    // ArgumentOutOfRangeException.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(qint64 ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day of the month, clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // Unspecified counts as local time for ToUniversalTime and as universal time for ToLocalTime.
    // Results are clamped to [MinValue, MaxValue].
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Utc maps to a UTC QDateTime; Local and Unspecified to local time. Sub-millisecond ticks are dropped.
    QDateTime ToQDateTime() const;
    // A local QDateTime gives a Local value of its wall time; any other gives the Utc value of its instant.
    // An invalid QDateTime fails with ArgumentException.
    static DateTime FromQDateTime(const QDateTime& value);

    static DateTime UtcNow(const platform::system::Clock& clock);
    static DateTime Now(const platform::system::Clock& clock);
    static DateTime Today(const platform::system::Clock& clock);

    // ISO 8601 ("2016-03-01", "2016-03-01T12:30", "...:45", "...:45.1234567", each optionally followed by "Z"
    // or an offset "+01:00"/"+0100"/"+01"; a blank may stand for "T") and the invariant general form
    // "MM/dd/yyyy[ HH:mm[:ss]]". "Z" gives a Utc value; an offset gives the same instant as Local time;
    // no zone gives Unspecified.
    static std::optional<DateTime> TryParse(QStringView text);
    // As TryParse; fails with FormatException.
    static DateTime Parse(QStringView text);

    // The invariant general form "MM/dd/yyyy HH:mm:ss".
    QString ToString() const;
    // A standard format (one letter: d D f F g G m M o O r R s t T u y Y) or a custom pattern
    // (yyyy MM MMM dd ddd HH hh mm ss fffffff tt K zzz, quoted literals, '\' escapes).
    // An unknown standard letter fails with FormatException.
    QString ToString(QStringView format) const;

private:
    static qint64 DateToTicks(int year, int month, int day);
    void GetDate(int& year, int& month, int& day) const;
    qint64 LocalOffsetSeconds() const;

    qint64 _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace rewinda::data

Q_DECLARE_METATYPE(rewinda::data::DateTime)
