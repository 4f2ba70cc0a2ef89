/*
 * Pins down how loosely typed JSON values become strings, numbers, lists and dates. The helpers
 * are called without an object and share no state, so each expectation stands alone. An absent
 * value gives a default in the plain converters, while a present value of the wrong kind throws
 * JsonException. ConvertToDateTime is the lenient exception: it returns a default DateTime for
 * text it cannot read.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "data/foundation/Exception.h"
#include "data/gateway/HelperTools.h"

namespace rewinda::data {
namespace {

using H = HelperTools;

TEST(HelperToolsTest, ConvertsPresentValuesAndDefaultsAbsentOnes) {
    EXPECT_TRUE(H::ToString(std::nullopt).isNull());
    EXPECT_TRUE(H::ToString(QJsonValue(QJsonValue::Null)).isNull());
    EXPECT_EQ(H::ToString(QJsonValue(QStringLiteral(""))), QStringLiteral(""));
    // Needed beside the comparison above, because QString treats null and empty as equal. Only
    // isNull shows that an empty JSON string stays distinct from an absent one.
    EXPECT_FALSE(H::ToString(QJsonValue(QStringLiteral(""))).isNull());
    EXPECT_EQ(H::ToString(QJsonValue(125)), QStringLiteral("125"));
    EXPECT_EQ(H::ToString(QJsonValue(2.5)), QStringLiteral("2.5"));
    EXPECT_EQ(H::ToString(QJsonValue(true)), QStringLiteral("true"));
    // Numbers may arrive as text, and the blanks around them are ignored.
    EXPECT_EQ(H::ToInt32(QJsonValue(QStringLiteral(" 42 "))), 42);
    EXPECT_EQ(H::ToInt32(QJsonValue(-7)), -7);
    EXPECT_EQ(H::ToInt32(std::nullopt), 0);
    // A millisecond timestamp, too large for 32 bits but exact in the double that JSON numbers
    // use.
    EXPECT_EQ(H::ToUInt64(QJsonValue(1714564800000.0)), 1714564800000ULL);
    EXPECT_TRUE(H::ToBoolean(QJsonValue(QStringLiteral("True"))));
    EXPECT_FALSE(H::ToBoolean(std::nullopt));
    // Elements are converted one by one, so the number 1 becomes the text "1".
    EXPECT_EQ(H::ToStringList(QJsonValue(QJsonArray{QStringLiteral("a"), 1})),
              (QStringList{QStringLiteral("a"), QStringLiteral("1")}));
}

TEST(HelperToolsTest, RefusesValuesThatCannotBecomeTheAskedType) {
    const QJsonValue object(QJsonObject{{QStringLiteral("a"), 1}});
    EXPECT_THROW(H::ToString(object), JsonException);
    EXPECT_THROW(H::ToInt32(QJsonValue(QStringLiteral("twelve"))), JsonException);
    // Fractions are refused, not rounded.
    EXPECT_THROW(H::ToInt32(QJsonValue(1.5)), JsonException);
    // 30,000,000,000 lies above the 32-bit maximum of 2,147,483,647 and must not wrap.
    EXPECT_THROW(H::ToInt32(QJsonValue(3e10)), JsonException);
    EXPECT_THROW(H::ToInt32(QJsonValue(true)), JsonException);
    EXPECT_THROW(H::ToUInt64(QJsonValue(-1)), JsonException);
    EXPECT_THROW(H::ToUInt64(QJsonValue(QStringLiteral("-1"))), JsonException);
    EXPECT_THROW(H::ToBoolean(QJsonValue(QStringLiteral("yes"))), JsonException);
    // A lone string is not wrapped into a list of one.
    EXPECT_THROW(H::ToStringList(QJsonValue(QStringLiteral("a"))), JsonException);
    EXPECT_THROW(H::ToObject(QJsonValue(QJsonArray{})), JsonException);
    EXPECT_THROW(H::RequireArray(std::nullopt, u"x"), JsonException);
    EXPECT_THROW(H::ToDateTime(QJsonValue(QStringLiteral("soon"))), JsonException);
}

TEST(HelperToolsTest, ReadsDatesAsUniversalTime) {
    EXPECT_EQ(H::FromUnixTime(0), DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(H::FromUnixTime(0).Kind(), DateTimeKind::Utc);
    // The unit is milliseconds: 86,400,000 make one day, and the remaining 1 shows up as the last
    // millisecond field.
    EXPECT_EQ(H::FromUnixTime(86'400'001), DateTime(1970, 1, 2, 0, 0, 0, 1, DateTimeKind::Utc));
    // An absent list date becomes the Unix epoch, whereas ConvertToDateTime below gives a default
    // DateTime.
    EXPECT_EQ(H::ToListDate(std::nullopt), DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));

    const DateTime withOffset = H::ToDateTime(QJsonValue(QStringLiteral("2024-05-01T14:00:00+02:00")));
    // 14:00 at an offset of +02:00 is 12:00 in universal time.
    EXPECT_EQ(withOffset, DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(withOffset.Kind(), DateTimeKind::Utc);

    EXPECT_EQ(H::ConvertToDateTime(QJsonValue(QStringLiteral("2016-03-01T10:00:00Z"))),
              DateTime(2016, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(H::ConvertToDateTime(QJsonValue(QStringLiteral("not a date"))), DateTime());
    EXPECT_EQ(H::ConvertToDateTime(std::nullopt), DateTime());
}

TEST(HelperToolsTest, FindsKeysIgnoringCaseOnlyAfterAnExactMatch) {
    // QJsonObject keeps its keys sorted and "AGE" comes before "age", so a search that took the
    // first match ignoring case would return 30 instead of 31.
    const QJsonObject object{
        {QStringLiteral("AGE"), 30}, {QStringLiteral("age"), 31}, {QStringLiteral("Scope"), 1}};
    EXPECT_EQ(H::ToInt32(H::KeyIgnoringCase(object, u"age")), 31);
    EXPECT_EQ(H::ToInt32(H::KeyIgnoringCase(object, u"scope")), 1);
    EXPECT_FALSE(H::KeyIgnoringCase(object, u"status").has_value());
}

}  // namespace
}  // namespace rewinda::data
