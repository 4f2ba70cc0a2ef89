/*
 * Converts durations between tick counts, floating-point units and text, raising an exception
 * where a result would not fit. The From methods share FromUnits for scaling and range checks.
 * TryParse and Parse share ParseSpan, which reports a kind of failure instead of throwing;
 * TryParse reduces it to an empty optional and Parse maps it to an exception type. ToString writes
 * a form that ParseSpan's day-and-clock branches read.
 */
#include "data/foundation/TimeSpan.h"

#include <cmath>

#include "data/foundation/Exception.h"

namespace rewinda::data {

namespace {

TimeSpan FromUnits(double value, qint64 ticksPerUnit) {
    if (std::isnan(value)) {
        throw ArgumentException(
            QStringLiteral("TimeSpan does not accept floating point Not-a-Number values."),
            QStringLiteral("value"));
    }
    // Rounds half away from zero, to whole ticks: 1.5 seconds becomes 15,000,000.
    const double ticks = std::round(value * double(ticksPerUnit));
    // The bounds are 2^63 and -2^63. The largest qint64 is 2^63 - 1, which a double cannot hold
    // exactly, so the upper test must include equality, while -2^63 itself is a valid tick count.
    // The check has to come before the cast, which is undefined for values out of range.
    if (ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18) {
        throw OverflowException(QStringLiteral("TimeSpan overflowed because the duration is too long."));
    }
    return TimeSpan(qint64(ticks));
}

// Format means the text has the wrong shape; Overflow means the shape was readable but a component
// is too large or has too many digits.
enum class ParseFailure { None, Format, Overflow };

// A forward-only reader over the trimmed text; a failed Take leaves the position where it was, so
// alternatives can be tried in turn.
struct Cursor {
    QStringView text;
    qsizetype pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Yields a null character at the end, so Take with a real separator fails there without a
    // bounds check of its own.
    QChar Peek() const { return AtEnd() ? QChar() : text.at(pos); }
    bool Take(QChar c) {
        if (Peek() == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Reads ASCII digits; returns the digit count (0 when none) and the value, capped to avoid overflow.
    int Digits(qint64& value, int maxDigits = 18) {
        // Eighteen digits always fit in a qint64. Further digits stay unread and make the caller's
        // next separator or end check fail.
        value = 0;
        int count = 0;
        while (!AtEnd() && Peek() >= u'0' && Peek() <= u'9' && count < maxDigits) {
            value = value * 10 + (Peek().unicode() - u'0');
            ++pos;
            ++count;
        }
        return count;
    }
};

ParseFailure ParseSpan(QStringView input, qint64& result) {
    Cursor c{input.trimmed()};
    if (c.text.isEmpty()) {
        return ParseFailure::Format;
    }
    const bool negative = c.Take(u'-');
    qint64 first = 0;
    if (c.Digits(first) == 0) {
        return ParseFailure::Format;
    }
    qint64 days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // A number alone counts days, so "7" is seven days, not seven ticks or hours.
    if (c.AtEnd()) {
        days = first;
    } else {
        qint64 parts[4] = {0, 0, 0, 0};
        int count = 0;
        // A dot right after the first number marks it as days, and hours and minutes must follow:
        // "1.02:03" is one day, two hours and three minutes, while "1.02" is a format failure.
        if (c.Take(u'.')) {
            days = first;
            if (c.Digits(parts[0]) == 0) {
                return ParseFailure::Format;
            }
            count = 1;
            while (count < 3 && c.Take(u':')) {
                if (c.Digits(parts[count]) == 0) {
                    return ParseFailure::Format;
                }
                ++count;
            }
            if (count < 2) {
                return ParseFailure::Format;
            }
            hours = parts[0];
            minutes = parts[1];
            seconds = count == 3 ? parts[2] : 0;
        } else {
            parts[0] = first;
            count = 1;
            while (count < 4 && c.Take(u':')) {
                if (c.Digits(parts[count]) == 0) {
                    return ParseFailure::Format;
                }
                ++count;
            }
            if (count < 2) {
                return ParseFailure::Format;
            }
            // With four colon-separated parts the first is days, so the clock parts start one
            // later: "1:2:3:4" is one day, 02:03:04. With two or three parts the first is hours.
            const int offset = count == 4 ? 1 : 0;
            days = count == 4 ? parts[0] : 0;
            hours = parts[offset];
            minutes = parts[offset + 1];
            seconds = count >= 3 ? parts[offset + 2] : 0;
        }
        if (c.Take(u'.')) {
            // A fraction is accepted only after seconds, so "01:02.5" is a format failure.
            if (count < 3) {
                return ParseFailure::Format;
            }
            qint64 digits = 0;
            const int n = c.Digits(digits, 7);
            // An eighth fraction digit is finer than a tick and is rejected as overflow, not
            // rounded.
            if (n == 0 || (!c.AtEnd() && c.Peek().isDigit())) {
                return c.Peek().isDigit() ? ParseFailure::Overflow : ParseFailure::Format;
            }
            fraction = digits;
            // Scales the digits up to ticks, as if padded to seven places: ".5" becomes 5,000,000
            // and ".05" becomes 500,000.
            for (int i = n; i < 7; ++i) {
                fraction *= 10;
            }
        }
        if (!c.AtEnd()) {
            return ParseFailure::Format;
        }
    }
    // Components do not carry into each other: "24:00" is an overflow, and a full day has to be
    // written "1" or "1.00:00". The day limit is the number of whole days that fit in a qint64 of
    // ticks.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) {
        return ParseFailure::Overflow;
    }
    const qint64 ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                         minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    if (ticks < 0) {
        return ParseFailure::Overflow;
    }
    // The result is written only on success; callers must check the return value before using it.
    result = negative ? -ticks : ticks;
    return ParseFailure::None;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

// MinValue makes this throw too, since it goes through Negate.
TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // The tick range reaches one further below zero than above it, so the lowest value has no
    // positive counterpart.
    if (_ticks == std::numeric_limits<qint64>::min()) {
        throw OverflowException(
            QStringLiteral("The negated value of TimeSpan.MinValue cannot be represented."));
    }
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    qint64 sum = 0;
    // The builtin reports the overflow through its return value; a plain signed addition that
    // overflowed would be undefined and could not be tested afterwards.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        throw OverflowException(QStringLiteral("TimeSpan overflowed because the duration is too long."));
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    qint64 difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw OverflowException(QStringLiteral("TimeSpan overflowed because the duration is too long."));
    }
    return TimeSpan(difference);
}

std::optional<TimeSpan> TimeSpan::TryParse(QStringView text) {
    qint64 ticks = 0;
    if (ParseSpan(text, ticks) != ParseFailure::None) {
        return std::nullopt;
    }
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::Parse(QStringView text) {
    qint64 ticks = 0;
    switch (ParseSpan(text, ticks)) {
        case ParseFailure::None:
            return TimeSpan(ticks);
        case ParseFailure::Overflow:
            throw OverflowException(
                QStringLiteral("The TimeSpan string '%1' could not be parsed because at least "
                               "one of the numeric components is out of range or contains too "
                               "many digits.")
                    .arg(text));
        case ParseFailure::Format:
            break;
    }
    throw FormatException(QStringLiteral("String '%1' was not recognized as a valid TimeSpan.").arg(text));
}

QString TimeSpan::ToString() const {
    // Work on the magnitude in unsigned form so that MinValue formats too.
    const bool negative = _ticks < 0;
    // Unsigned subtraction wraps, so even the lowest tick count gives its true magnitude, 2^63,
    // which a signed negation could not.
    const quint64 magnitude = negative ? quint64(0) - quint64(_ticks) : quint64(_ticks);
    const quint64 days = magnitude / quint64(TicksPerDay);
    const quint64 rest = magnitude % quint64(TicksPerDay);
    QString text;
    if (negative) {
        text += u'-';
    }
    if (days > 0) {
        text += QString::number(days) + u'.';
    }
    const auto two = [](quint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // 90,061 seconds leave one day and 3,661 seconds, written as "1.01:01:01".
    text += two(rest / quint64(TicksPerHour)) + u':' + two(rest / quint64(TicksPerMinute) % 60) + u':' +
            two(rest / quint64(TicksPerSecond) % 60);
    const quint64 fraction = rest % quint64(TicksPerSecond);
    // Left out when zero, otherwise padded to seven digits: half a second is ".5000000".
    if (fraction > 0) {
        text += QStringLiteral(".%1").arg(fraction, 7, 10, QLatin1Char('0'));
    }
    return text;
}

}  // namespace rewinda::data
