/*
 * Pins down a tick-based date type: calendar fields, arithmetic, parsing, formatting, zone
 * conversion and the bridge to QDateTime. Equality looks at ticks only, so the tests that care
 * about the kind check Kind() separately. Zone-dependent expectations are computed from the
 * running system instead of written as constants, and the current time comes from an injected
 * clock, so results don't hang on where or when the tests run.
 */
#include <gtest/gtest.h>

#include "data/foundation/DateTime.h"
#include "data/foundation/Exception.h"
#include "support/FakeClock.h"

namespace rewinda::data {
namespace {

// Turns Qt text into std::string, which the stream operator of a gtest message can take.
std::string Str(const QString& s) {
    return s.toStdString();
}

TEST(DateTimeTest, CalendarFieldsAndLimits) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().ToString(u"o"), QStringLiteral("9999-12-31T23:59:59.9999999"));
    // Ticks are 100 ns units counted from 0001-01-01. There are 719,162 days before 1970, and at
    // 864,000,000,000 ticks a day they give this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    const DateTime leap(2024, 2, 29, 13, 45, 10, 250, DateTimeKind::Utc);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Millisecond(), 250);
    EXPECT_EQ(leap.GetDayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leap.DayOfYear(), 60);
    // The left side is Utc and the right side has no kind given, yet they are equal because only
    // ticks count. The next check shows that cutting off the time keeps the kind.
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leap.Date().Kind(), DateTimeKind::Utc);
    // The constructor refuses fields that don't exist instead of rolling over: 29 February in a
    // common year does not become 1 March, and hour 24 does not become the next midnight.
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    // One tick beyond either end throws rather than wrapping round.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndComparesTicksOnly) {
    const DateTime start(2016, 1, 31, 10, 0, 0, 0, DateTimeKind::Utc);
    // A day the target month lacks is cut back to its last day: 31 January plus one month is 29
    // February in 2016. In the next check the year is added first, giving 31 January 2017, and
    // then the month lands on the 28th.
    EXPECT_EQ(start.AddMonths(1), DateTime(2016, 2, 29, 10, 0, 0));
    EXPECT_EQ(start.AddYears(1).AddMonths(1).Day(), 28);
    // Fractions of a day count: 1.5 days are 36 hours, from 31 January 10:00 to 1 February 22:00.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2016, 2, 1, 22, 0, 0));
    EXPECT_EQ((start + TimeSpan(0, 30, 0)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2016, 2, 1) - DateTime(2016, 1, 31), TimeSpan(1, 0, 0, 0));
    // SpecifyKind relabels without shifting the clock time, so the ticks still match.
    EXPECT_EQ(DateTime::SpecifyKind(start, DateTimeKind::Local), start);
    EXPECT_LT(start, start.AddTicks(1));
}

TEST(DateTimeTest, ParsesIsoFormsWithTheirKinds) {
    const DateTime utc = DateTime::Parse(u"2016-03-01T12:30:45Z");
    EXPECT_EQ(utc, DateTime(2016, 3, 1, 12, 30, 45));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);

    const DateTime plain = DateTime::Parse(u"2016-03-01T12:30:45.1234567");
    EXPECT_EQ(plain.Kind(), DateTimeKind::Unspecified);
    // All seven fraction digits survive, one digit for each power of ten down to a single tick.
    EXPECT_EQ(plain.Ticks() % TimeSpan::TicksPerSecond, 1'234'567);

    // An offset names an instant; it comes back as local time of that instant.
    for (const char16_t* text :
         {u"2016-03-01T13:30:45+01:00", u"2016-03-01T13:30:45+0100", u"2016-03-01T07:00:45-05:30"}) {
        // All three texts name 12:30:45 UTC: 13:30:45 less one hour, written with and without the
        // colon, and 07:00:45 plus five and a half hours. The local clock time depends on the
        // machine, so the comparison is made after going back to UTC.
        const DateTime offset = DateTime::Parse(text);
        EXPECT_EQ(offset.Kind(), DateTimeKind::Local) << Str(QString::fromUtf16(text));
        EXPECT_EQ(offset.ToUniversalTime(), utc) << Str(QString::fromUtf16(text));
    }

    EXPECT_EQ(DateTime::Parse(u"2016-03-01"), DateTime(2016, 3, 1));
    EXPECT_EQ(DateTime::Parse(u"2016-03-01 12:30"), DateTime(2016, 3, 1, 12, 30, 0));
    EXPECT_EQ(DateTime::Parse(u"2016-03-01T12:30:45.5Z").Millisecond(), 500);
    // The slash form is month first, so this is 1 March, not 3 January.
    EXPECT_EQ(DateTime::Parse(u"03/01/2016 12:30:45"), DateTime(2016, 3, 1, 12, 30, 45));
}

TEST(DateTimeTest, RejectsMalformedText) {
    for (const char16_t* text :
         {u"", u"2016", u"2016-13-01", u"2016-02-30", u"2016-03-01T25:00", u"2016-03-01T12",
          u"2016-03-01T12:30:45.", u"2016-03-01T12:30:45+1", u"2016-03-01X12:30", u"2016-03-01T12:30:45Zjunk",
          u"13/01/2016", u"yesterday"}) {
        // Both entry points must agree on what is malformed: TryParse answers with an empty
        // optional where Parse throws.
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << Str(QString::fromUtf16(text));
        EXPECT_THROW(DateTime::Parse(text), FormatException) << Str(QString::fromUtf16(text));
    }
}

TEST(DateTimeTest, FormatsStandardAndCustomPatterns) {
    const DateTime utc(2016, 3, 1, 9, 5, 7, 120, DateTimeKind::Utc);
    struct Case {
        const char16_t* format;
        const char16_t* expected;
    };
    // A lone letter is a standard pattern, while longer text is read piece by piece. The percent
    // sign in %d forces the custom reading, so it gives the day "1" and not the short date that d
    // gives. FFF drops trailing zeros, turning 120 ms into .12 where fff keeps .120. Quotes and
    // the backslash make the next text literal.
    const Case cases[] = {
        {u"o", u"2016-03-01T09:05:07.1200000Z"},
        {u"s", u"2016-03-01T09:05:07"},
        {u"u", u"2016-03-01 09:05:07Z"},
        {u"R", u"Tue, 01 Mar 2016 09:05:07 GMT"},
        {u"G", u"03/01/2016 09:05:07"},
        {u"d", u"03/01/2016"},
        {u"yyyy/MM/dd", u"2016/03/01"},
        {u"yyyyMMdd", u"20160301"},
        {u"ddd d MMM", u"Tue 1 Mar"},
        {u"dddd d MMMM yyyy", u"Tuesday 1 March 2016"},
        {u"h:mm tt", u"9:05 AM"},
        {u"HH:mm:ss.fff", u"09:05:07.120"},
        {u"ss.FFF", u"07.12"},
        {u"HH'h' \\d", u"09h d"},
        {u"%d", u"1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utc.ToString(c.format), QString::fromUtf16(c.expected))
            << Str(QString::fromUtf16(c.format));
    }
    // Without a kind the round-trip form ends after the fraction, with no Z.
    EXPECT_EQ(DateTime(2016, 3, 1, 9, 5, 7).ToString(u"o"), QStringLiteral("2016-03-01T09:05:07.0000000"));
    EXPECT_EQ(DateTime(2016, 3, 1, 9, 5, 7).ToString(), QStringLiteral("03/01/2016 09:05:07"));
    // An unknown standard letter and a quote left open are both errors, not text to copy through.
    EXPECT_THROW(utc.ToString(u"Q"), FormatException);
    EXPECT_THROW(utc.ToString(u"yyyy 'open"), FormatException);
}

TEST(DateTimeTest, RoundTripFormKeepsTicksAndKind) {
    // The added 1,234,567 ticks are 0.1234567 s. Their last four digits lie below a millisecond,
    // so a round trip through milliseconds would lose them.
    const DateTime utc = DateTime(2016, 3, 1, 9, 5, 7, 0, DateTimeKind::Utc).AddTicks(1'234'567);
    // Each kind has to be recoverable from the text: Z for Utc, nothing for Unspecified and an
    // offset for Local. Since equality ignores the kind, it is checked on its own below.
    for (const DateTime value :
         {utc, DateTime::SpecifyKind(utc, DateTimeKind::Unspecified), utc.ToLocalTime()}) {
        const DateTime back = DateTime::Parse(value.ToString(u"o"));
        EXPECT_EQ(back, value) << Str(value.ToString(u"o"));
        EXPECT_EQ(back.Kind(), value.Kind()) << Str(value.ToString(u"o"));
    }
    // The default text stops at whole seconds, so the fraction is gone after parsing.
    EXPECT_EQ(DateTime::Parse(utc.ToString()), DateTime(2016, 3, 1, 9, 5, 7));
}

TEST(DateTimeTest, LocalConversionsFollowTheSystemZone) {
    const DateTime utc(2016, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Qt supplies the system zone's offset for this very instant, summer time included, so the
    // check holds in any zone.
    const qint64 offset = utc.ToQDateTime().toLocalTime().offsetFromUtc();
    EXPECT_EQ(local.Ticks() - utc.Ticks(), offset * TimeSpan::TicksPerSecond);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // In a zone ahead of UTC, adding the offset would pass the upper limit. The conversion must
    // then stay within MaxTicks and must not throw.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks() <= DateTime::MaxTicks, true);
}

TEST(DateTimeTest, ConvertsToAndFromQDateTime) {
    const QDateTime qutc(QDate(2020, 5, 17), QTime(8, 9, 10, 11), Qt::UTC);
    const DateTime utc = DateTime::FromQDateTime(qutc);
    EXPECT_EQ(utc, DateTime(2020, 5, 17, 8, 9, 10, 11));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToQDateTime(), qutc);
    EXPECT_EQ(utc.ToQDateTime().timeSpec(), Qt::UTC);

    const QDateTime offset(QDate(2020, 5, 17), QTime(10, 9, 10, 11), Qt::OffsetFromUTC, 7200);
    // 7200 seconds are two hours, so 10:09 at this offset is the same instant as 08:09 UTC.
    EXPECT_EQ(DateTime::FromQDateTime(offset), utc);

    const QDateTime qlocal(QDate(2020, 5, 17), QTime(8, 9, 10), Qt::LocalTime);
    const DateTime local = DateTime::FromQDateTime(qlocal);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A local QDateTime keeps its clock reading; no shift to UTC takes place on the way in.
    EXPECT_EQ(local.Hour(), 8);
    EXPECT_EQ(local.ToQDateTime(), qlocal);
    EXPECT_THROW(DateTime::FromQDateTime(QDateTime()), ArgumentException);
}

TEST(DateTimeTest, NowHelpersReadTheInjectedClock) {
    // Half an hour before a new year in UTC, the local date can already be 1 January 2022. Today
    // must therefore cut the time off the local value, not the UTC one.
    const testing::FakeClock clock(QDateTime(QDate(2021, 12, 31), QTime(23, 30), Qt::UTC));
    const DateTime now = DateTime::UtcNow(clock);
    EXPECT_EQ(now, DateTime(2021, 12, 31, 23, 30, 0));
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(clock), now.ToLocalTime());
    EXPECT_EQ(DateTime::Today(clock), now.ToLocalTime().Date());
}

}  // namespace
}  // namespace rewinda::data
