/*
 * Runs JSONPath expressions against small documents and compares the matches, in order, as compact
 * JSON text. Compiling an expression is separate from evaluating it: syntax errors and unsupported
 * features show up in the constructor, while a path that finds nothing is simply an empty result.
 * The full evaluation and the first-match shortcut are also checked against each other.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "data/foundation/Exception.h"
#include "data/foundation/JsonPath.h"

namespace rewinda::data {
namespace {

using namespace Qt::StringLiterals;

// The text must be an object or an array. A syntax error is recorded as a test failure and the
// function still returns, since gtest's fatal checks can't be used in a function with a return
// value.
QJsonValue Parse(const char* json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Matches as compact JSON texts, so a table can state them plainly.
QStringList Texts(const QList<QJsonValue>& values) {
    QStringList texts;
    for (const QJsonValue& value : values) {
        if (value.isObject()) {
            texts << QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        } else if (value.isArray()) {
            texts << QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        } else {
            // A QJsonDocument holds only an object or an array, so a scalar is wrapped in an array
            // and the two brackets are cut off: [5] becomes 5. Strings keep their quotes, which
            // tells "5" from 5 in the tables.
            QJsonArray wrapper{value};
            QString text = QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact));
            texts << text.mid(1, text.size() - 2);
        }
    }
    return texts;
}

// The sample mixes what the filters must separate: slices of two types, items of two types, and v
// as a number, a string, null and absent.
constexpr const char* kPage = R"({
  "viewData": {"theme": "dark"},
  "brand": {"title": "Harbour", "episodes": [{"n": 1}, {"n": 2}, {"n": 3}]},
  "sliceGroups": [
    {"slices": [
      {"type": "RECOMMENDATIONS", "sliceItems": [
        {"type": "brand", "brand": {"title": "A"}},
        {"type": "episode", "episode": {"title": "E"}},
        {"type": "brand", "brand": {"title": "B"}}]},
      {"type": "COLLECTION", "sliceItems": [{"type": "brand", "brand": {"title": "C"}}]}]},
    {"slices": [
      {"type": "RECOMMENDATIONS", "sliceItems": [{"type": "brand", "brand": {"title": "D"}}]}]}
  ],
  "odd key": {"x-y": true},
  "numbers": [{"v": 1}, {"v": 5}, {"v": "5"}, {"w": 9}, {"v": null}]
})";

TEST(JsonPathTest, EvaluatesTheSupportedSubset) {
    struct Case {
        const char* expression;
        QStringList expected;
    };
    // Wrong shapes give no match rather than an error, such as an index on an object or past the
    // end. Comparisons respect type: v > 1 finds only the number 5, and null does not count as 0
    // for <=. An absent v passes != 5, which is how w = 9 is found. The long filter keeps A, B and
    // D; C sits in a COLLECTION slice.
    const Case cases[] = {
        {"viewData.theme", {u"\"dark\""_s}},
        {"$.viewData.theme", {u"\"dark\""_s}},
        {"$['viewData'][\"theme\"]", {u"\"dark\""_s}},
        {"$['odd key']['x-y']", {u"true"_s}},
        {"brand.episodes[1].n", {u"2"_s}},
        {"brand.episodes[3]", {}},
        {"brand.episodes[*].n", {u"1"_s, u"2"_s, u"3"_s}},
        {"brand.episodes.*.n", {u"1"_s, u"2"_s, u"3"_s}},
        {"viewData.*", {u"\"dark\""_s}},
        {"missing.path", {}},
        {"viewData.theme.deeper", {}},
        {"brand[0]", {}},
        {"$..sliceGroups[0].slices[1].type", {u"\"COLLECTION\""_s}},
        {"$..slices[?(@.type == 'RECOMMENDATIONS')].sliceItems[?(@.type == 'brand')].brand.title",
         {u"\"A\""_s, u"\"B\""_s, u"\"D\""_s}},
        {"$..slices[?(@.type != 'RECOMMENDATIONS')].sliceItems[0].brand.title", {u"\"C\""_s}},
        {"$..sliceItems[?(@.brand.title == \"B\")].type", {u"\"brand\""_s}},
        {"$..[?(@.title == 'E')]", {u"{\"title\":\"E\"}"_s}},
        {"$..title", {u"\"Harbour\""_s, u"\"A\""_s, u"\"E\""_s, u"\"B\""_s, u"\"C\""_s, u"\"D\""_s}},
        {"$.numbers[?(@.v == 5)]", {u"{\"v\":5}"_s}},
        {"$.numbers[?(@.v == '5')]", {u"{\"v\":\"5\"}"_s}},
        {"$.numbers[?(@.v > 1)]", {u"{\"v\":5}"_s}},
        {"$.numbers[?(@.v <= 5)]", {u"{\"v\":1}"_s, u"{\"v\":5}"_s}},
        {"$.numbers[?(@.v == null)]", {u"{\"v\":null}"_s}},
        {"$.numbers[?(@.v != 5)].w", {u"9"_s}},
        {"$.numbers[?(1 < @.v)]", {u"{\"v\":5}"_s}},
        {"$['odd key'][?(@ == true)]", {u"true"_s}},
    };
    // Parsed once and used for all the rows, as evaluation does not change it.
    const QJsonValue page = Parse(kPage);
    for (const Case& c : cases) {
        EXPECT_EQ(Texts(JsonPath::Select(page, QString::fromUtf8(c.expression))), c.expected) << c.expression;
    }
    // The root sign alone selects the whole document as a single match.
    const QList<QJsonValue> root = JsonPath::Select(page, u"$");
    ASSERT_EQ(root.size(), 1);
    EXPECT_EQ(root.first(), page);
}

TEST(JsonPathTest, RecursiveDescentVisitsTheNodeBeforeItsDescendantsInArrayOrder) {
    const QJsonValue tree =
        Parse(R"([{"id": 1, "kids": [{"id": 2, "kids": [{"id": 3}]}, {"id": 4}]}, {"id": 5}])");
    // Ids are numbered in the expected order: 2, 3 and 4 lie below 1, so they come before its
    // sibling 5. Going level by level would give 1, 5, 2, 4, 3.
    EXPECT_EQ(Texts(JsonPath::Select(tree, u"$..id")), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

TEST(JsonPathTest, FirstMatchIsAbsentWhenNothingMatchesAndKeepsAPresentNull) {
    const QJsonValue value = Parse(R"({"a": null, "groups": [[1], [2]]})");
    EXPECT_FALSE(JsonPath::SelectFirst(value, u"b").has_value());
    const std::optional<QJsonValue> a = JsonPath::SelectFirst(value, u"a");
    // An optional that holds a JSON null means the member is there; an empty optional means that
    // it is not.
    ASSERT_TRUE(a.has_value());
    EXPECT_TRUE(a->isNull());
    // Both inner arrays belong to one groups array, so index 0 picks [1] and not the first item of
    // each.
    const std::optional<QJsonValue> first = JsonPath::SelectFirst(value, u"$..groups[0]");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Texts({*first}), QStringList{u"[1]"_s});
}

TEST(JsonPathTest, FirstMatchIsTheFirstOfAllMatchesForEveryKindOfStep) {
    const QJsonValue tree = Parse(R"({"z": {"id": 0, "t": "b"}, "a": [
        {"id": 1, "t": "a", "kids": [{"id": 2, "t": "b", "kids": [{"id": 3, "t": "b"}]}, {"id": 4}]},
        {"id": 5, "t": "b", "kids": []}, [{"id": 6}]], "n": {"deep": {"id": 7}}})");
    // The list mixes indexes, wildcards, filters and recursive descent, because a search that
    // stops early could go wrong in any of them. $.missing..id covers the case with no match at
    // all.
    const char* expressions[] = {
        "$..id",          "$.a[*].id", "$..kids[1].id", "$..[?(@.t == 'b')].id", "$.a[?(@.id > 1)]",
        "$..kids[*]..id", "$.*.id",    "$..deep",       "$.a[2][0].id",          "$..kids[?(@.id == 3)].t",
        "$.missing..id",  "$..[0]"};
    for (const char* expression : expressions) {
        const JsonPath path(QString::fromLatin1(expression));
        const QList<QJsonValue> all = path.Evaluate(tree);
        const std::optional<QJsonValue> first = path.EvaluateFirst(tree);
        // Both must agree on whether there is a match before the values are compared. Stopping
        // here also keeps first() from being called on an empty list.
        ASSERT_EQ(first.has_value(), !all.isEmpty()) << expression;
        if (first) {
            EXPECT_EQ(Texts({*first}), Texts({all.first()})) << expression;
        }
    }
}

TEST(JsonPathTest, CompiledPathIsReusableAcrossDocuments) {
    const JsonPath path(u"brand.title");
    EXPECT_EQ(path.Expression(), u"brand.title"_s);
    // The same compiled path is run on three unrelated values, so no evaluation may leave state
    // behind in it. A string where an object is expected, and a null value, give no match.
    EXPECT_EQ(path.EvaluateFirst(Parse(R"({"brand": {"title": "X"}})"))->toString(), u"X"_s);
    EXPECT_FALSE(path.EvaluateFirst(Parse(R"({"brand": "X"})")).has_value());
    EXPECT_FALSE(path.EvaluateFirst(QJsonValue()).has_value());
}

TEST(JsonPathTest, RefusesWhatItDoesNotSupport) {
    // These are recognisable JSONPath forms outside the supported subset: slices, unions, negative
    // indexes, scripts, combined or bare conditions. They get their own exception type, so a
    // caller can tell them from a typing mistake. The right side of a filter can't be compared
    // with a constant on the left: one side has to start at @.
    const char* unsupported[] = {
        "$.a[0:2]",
        "$.a[:1]",
        "$.a[0,1]",
        "$.a['x','y']",
        "$.a[-1]",
        "$.a[(@.length-1)]",
        "$.a[?(@.x == 1 && @.y == 2)]",
        "$.a[?(@.x == 1 || @.y == 2)]",
        "$.a[?(@.x =~ /a/)]",
        "$.a[?(@.x)]",
        "$.a[?(!@.x)]",
        "$.a[?(@..x == 1)]",
        "$.a[?(@.* == 1)]",
        "$.a[?($.x == 1)]",
        "$.a[?(1 == 1)]",
        "$.a.length()",
    };
    for (const char* expression : unsupported) {
        // No document is involved; the constructor itself must refuse the text.
        EXPECT_THROW(JsonPath{QString::fromUtf8(expression)}, NotSupportedException) << expression;
    }
}

TEST(JsonPathTest, RefusesMalformedExpressions) {
    // Here the text is broken: unclosed brackets or quotes, a step with no name, a single = or an
    // unknown word as a value. @ is valid only inside a filter, and a filter needs its
    // parentheses. Unlike an empty result, these are always errors.
    const char* malformed[] = {
        "",
        "$.",
        "$..",
        "$[",
        "$['a",
        "$[a]",
        "$.a]",
        "@.a",
        "$.a[?(@.x = 1)]",
        "$.a[?(@.x == )]",
        "$.a[?(@.x == maybe)]",
        "$.a[?@.x == 1]",
        "$.a[0",
        "$ a",
    };
    for (const char* expression : malformed) {
        EXPECT_THROW(JsonPath{QString::fromUtf8(expression)}, FormatException) << expression;
    }
}

}  // namespace
}  // namespace rewinda::data
