#include <gtest/gtest.h>

#include "data/foundation/Exception.h"
#include "data/foundation/TimeSpan.h"

namespace rewinda::data {
namespace {

TEST(TimeSpanTest, ParsesInvariantForms) {
    struct Case {
        const char16_t* text;
        qint64 ticks;
    };
    const Case cases[] = {
        {u"00:00:30", 30 * TimeSpan::TicksPerSecond},
        {u"01:02:03", TimeSpan(1, 2, 3).Ticks()},
        {u"01:02", TimeSpan(1, 2, 0).Ticks()},
        {u"12", 12 * TimeSpan::TicksPerDay},
        {u"1.02:03:04", TimeSpan(1, 2, 3, 4).Ticks()},
        {u"1:02:03:04", TimeSpan(1, 2, 3, 4).Ticks()},
        {u"00:00:01.5", 15'000'000},
        {u"00:00:00.1234567", 1'234'567},
        {u"-00:01:00", -TimeSpan::TicksPerMinute},
        {u"  00:00:05  ", 5 * TimeSpan::TicksPerSecond},
    };
    for (const Case& c : cases) {
        const auto parsed = TimeSpan::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(parsed->Ticks(), c.ticks) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(TimeSpanTest, RejectsMalformedAndOutOfRangeText) {
    for (const char16_t* text : {u"", u"abc", u"1:", u"00:00:00.", u"01:02:03x", u"00:00.5", u"1.5"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_THROW(TimeSpan::Parse(text), FormatException) << QString::fromUtf16(text).toStdString();
    }
    for (const char16_t* text : {u"24:00:00", u"00:60:00", u"00:00:60", u"00:00:00.12345678"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_THROW(TimeSpan::Parse(text), OverflowException) << QString::fromUtf16(text).toStdString();
    }
}

TEST(TimeSpanTest, FormatsConstantFormAndRoundTrips) {
    EXPECT_EQ(TimeSpan(0, 0, 30).ToString(), QStringLiteral("00:00:30"));
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), QStringLiteral("1.02:03:04"));
    EXPECT_EQ(TimeSpan(-TimeSpan::TicksPerMinute).ToString(), QStringLiteral("-00:01:00"));
    EXPECT_EQ(TimeSpan(1'234'567).ToString(), QStringLiteral("00:00:00.1234567"));
    for (const TimeSpan span : {TimeSpan(1, 2, 3, 4, 5), TimeSpan(-987'654'321'000), TimeSpan::Zero()}) {
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    }
    EXPECT_FALSE(TimeSpan::MinValue().ToString().isEmpty());
}

TEST(TimeSpanTest, UnitConversionsAndComponents) {
    const TimeSpan span = TimeSpan::FromMinutes(90.5);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5430.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // rounds to the nearest tick
    EXPECT_EQ(TimeSpan::FromSeconds(-2).Duration(), TimeSpan::FromSeconds(2));
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Negate(), OverflowException);
}

}  // namespace
}  // namespace rewinda::data
