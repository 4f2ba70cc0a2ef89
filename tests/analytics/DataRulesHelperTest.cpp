/*
 * Checks the text rules that turn free text into tracking values: lower case, underscores for
 * blanks and dashes, colons for slashes and semicolons, other signs removed. The table covers
 * single inputs, and the two tests after it cover null against empty and a very long text.
 */
#include <gtest/gtest.h>

#include "analytics/DataRulesHelper.h"

namespace rewinda::analytics {
namespace {

using namespace Qt::StringLiterals;

struct RuleCase {
    QString in;
    QString out;
};

// GoogleTest finds this overload by argument lookup and shows the input text when a case fails,
// not the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << '"' << c.in.toStdString() << '"';
}

class ApplyTextRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ApplyTextRulesTest, Normalises) {
    EXPECT_EQ(DataRulesHelper::ApplyTextRules(GetParam().in), GetParam().out);
}

// Decoding comes before replacing, and runs shrink to one sign: %2F%3B becomes /; and then :: and
// at last a single colon. The _s literals keep their length, so the \0 inside one text reaches the
// rules and is dropped there.
INSTANTIATE_TEST_SUITE_P(
    Texts, ApplyTextRulesTest,
    ::testing::Values(RuleCase{u"Hello World/Test-Case"_s, u"hello_world:test_case"_s},
                      // the colon already there goes before blanks become underscores
                      RuleCase{u"  Night Shift: The Return "_s, u"night_shift_the_return"_s},
                      RuleCase{u"Rock & Roll"_s, u"rock_roll"_s},
                      // decoded to an accented letter, which is then removed
                      RuleCase{u"Caf%C3%A9"_s, u"caf"_s}, RuleCase{u"A / B"_s, u"a_:b"_s},
                      RuleCase{u"a;b\\c"_s, u"a:b:c"_s}, RuleCase{u"x//y;;z"_s, u"x:y:z"_s},
                      RuleCase{u"under___score -- dash"_s, u"under_score_dash"_s},
                      // hostile input: markup, control characters, other scripts, broken escapes
                      RuleCase{u"<script>alert('x')</script>"_s, u"scriptalertx:script"_s},
                      RuleCase{u"tab\there\nnew\0line"_s, u"tab_here_newline"_s},
                      RuleCase{u"Ünïcödé 日本 🎬 show"_s, u"ncd_show"_s}, RuleCase{u"100%zz%"_s, u"100zz"_s},
                      RuleCase{u"%2F%3B"_s, u":"_s}, RuleCase{u"   "_s, u""_s}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::to_string(info.index); });

TEST(ApplyTextRules, KeepsAbsentAndEmptyApart) {
    EXPECT_TRUE(DataRulesHelper::ApplyTextRules(QString()).isNull());
    const QString empty = DataRulesHelper::ApplyTextRules(u""_s);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
}

TEST(ApplyTextRules, CopesWithAVeryLongText) {
    // Makes 100,000 characters in which a dash, a slash and a blank meet in each repeat, so
    // separators have to be merged all along the text.
    const QString text = u"Ab-/ "_s.repeated(20000);
    const QString result = DataRulesHelper::ApplyTextRules(text);
    EXPECT_TRUE(result.startsWith(u"ab_:"_s));
    EXPECT_FALSE(result.contains(u"__"_s));
    EXPECT_FALSE(result.contains(u"::"_s));
}

}  // namespace
}  // namespace rewinda::analytics
