/*
 * Represents a duration as a single signed tick count from which every component and total is
 * computed on demand. Whole-number construction, accessors and comparison are constexpr and
 * inline; conversions from double, arithmetic and text live in the source file because they can
 * fail. Instances are plain values, and the compound operators are the only members that change
 * one after construction.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <limits>
#include <optional>

namespace rewinda::data {

// A signed duration counted in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr qint64 TicksPerMillisecond = 10'000;
    static constexpr qint64 TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr qint64 TicksPerMinute = TicksPerSecond * 60;
    static constexpr qint64 TicksPerHour = TicksPerMinute * 60;
    static constexpr qint64 TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(qint64 ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}
    // Components are summed without range checks, so they may be negative or exceed their usual
    // limits: 1 day and 25 hours reads back as Days 2, Hours 1. The tick constants are 64-bit,
    // which keeps the products from being computed in int.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<qint64>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<qint64>::max()); }

    static constexpr TimeSpan FromTicks(qint64 ticks) { return TimeSpan(ticks); }
    // These round to the nearest tick; NaN fails with ArgumentException, out of range with OverflowException.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr qint64 Ticks() const { return _ticks; }
    // Division truncates toward zero, so all components of a negative duration are negative or
    // zero: minus 90 minutes gives Hours -1 and Minutes -30.
    constexpr int Days() const { return int(_ticks / TicksPerDay); }
    constexpr int Hours() const { return int(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(_ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole duration in one unit: for 90 minutes TotalHours is 1.5 where
    // Hours is 1. Very long durations lose single ticks in the conversion to double.
    constexpr double TotalDays() const { return double(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return double(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan Negate() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Negate(); }
    // Goes through the checked operator, so an overflow throws before the assignment and leaves
    // the old value in place.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the tick counts and also supplies ==, so 60 seconds equals 1 minute.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Invariant forms: "[-]d", "[-][d.]hh:mm[:ss[.fffffff]]" and "[-]d:hh:mm:ss[.fffffff]", blanks around
    // allowed.
    static std::optional<TimeSpan> TryParse(QStringView text);
    // As TryParse; fails with FormatException (OverflowException when a component is out of range).
    static TimeSpan Parse(QStringView text);

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    QString ToString() const;

private:
    qint64 _ticks = 0;
};

}  // namespace rewinda::data

// Lets a QVariant carry the type; the macro has to stand outside the namespace and needs the fully
// qualified name.
Q_DECLARE_METATYPE(rewinda::data::TimeSpan)
