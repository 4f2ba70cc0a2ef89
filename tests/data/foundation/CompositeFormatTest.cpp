/*
 * Renders one table of .NET-style templates through CompositeFormat::Format, then feeds it
 * templates and arguments it must refuse. Each table row carries its own template, argument list
 * and expected text, so rows don't depend on one another. A refused template, a missing argument
 * and an unfit specifier all surface as the same FormatException.
 */
#include <gtest/gtest.h>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/DateTime.h"
#include "data/foundation/Exception.h"

namespace rewinda::data {
namespace {

TEST(CompositeFormatTest, FormatsItemsLikeTheInvariantCulture) {
    struct Case {
        const char16_t* format;
        QVariantList args;
        const char16_t* expected;
    };
    // Width pads but does not cut: {0, 3} leaves "abcd" whole. D counts digits without the sign,
    // so -5 with D3 is -005. An int takes its 32-bit pattern in hex, which makes -1 eight F
    // digits. The tie 2.25 goes up to 2.3 under F1. A null QVariant prints as nothing, and doubled
    // braces stand for single ones.
    const Case cases[] = {
        {u"{0}atoz.atom", {QStringLiteral("http://host/")}, u"http://host/atoz.atom"},
        {u"{1} - {0}", {QStringLiteral("a"), QStringLiteral("b")}, u"b - a"},
        {u"{0}{0}", {7}, u"77"},
        {u"[{0,5}]", {42}, u"[   42]"},
        {u"[{0,-5}]", {42}, u"[42   ]"},
        {u"[{0, 3}]", {QStringLiteral("abcd")}, u"[abcd]"},
        {u"{0:D2}", {5}, u"05"},
        {u"{0:D3}", {-5}, u"-005"},
        {u"{0:X}", {255}, u"FF"},
        {u"{0:x4}", {255}, u"00ff"},
        {u"{0:X}", {-1}, u"FFFFFFFF"},
        {u"{0:N0}", {1234567}, u"1,234,567"},
        {u"{0:N}", {1234.5}, u"1,234.50"},
        {u"{0:F1}", {2.25}, u"2.3"},
        {u"{0:F3}", {-1}, u"-1.000"},
        {u"{0:P1}", {0.125}, u"12.5 %"},
        {u"{0:E2}", {1234.5}, u"1.23E+003"},
        {u"{0}", {0.1}, u"0.1"},
        {u"{0}", {1e20}, u"1E+20"},
        {u"{0}", {1.5e-7}, u"1.5E-07"},
        {u"{0}", {123456789012345.0}, u"123456789012345"},
        {u"{0}", {-2.5}, u"-2.5"},
        {u"{0:G3}", {3.14159}, u"3.14"},
        {u"{0:00}", {7}, u"07"},
        {u"{0:0.00}", {3.14159}, u"3.14"},
        {u"{0:#.##}", {0.5}, u".5"},
        {u"{0:#,##0}", {1234567}, u"1,234,567"},
        {u"{0:0'%'}", {9}, u"9%"},
        {u"{0}", {true}, u"True"},
        {u"[{0}]", {QVariant()}, u"[]"},
        {u"{0:yyyy/MM/dd}", {QVariant::fromValue(DateTime(2016, 3, 1))}, u"2016/03/01"},
        {u"{0:ddd d MMM}", {QVariant::fromValue(DateTime(2016, 3, 1))}, u"Tue 1 Mar"},
        {u"{0}", {QVariant::fromValue(TimeSpan(0, 1, 30))}, u"00:01:30"},
        {u"{{{0}}}", {1}, u"{1}"},
        {u"}}{{", {}, u"}{"},
    };
    // The template is streamed on failure because it alone identifies the row.
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::Format(c.format, c.args), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.format).toStdString();
    }
}

TEST(CompositeFormatTest, MalformedTemplatesAndMissingArgumentsFail) {
    // One argument is supplied, so index 0 is valid and it is the template's shape that fails.
    for (const char16_t* format : {u"{", u"}", u"a { b", u"a } b", u"{0", u"{x}", u"{}", u"{0,}", u"{0,x}",
                                   u"{0:abc", u"{0:a{b}", u"{ 0}", u"{-1}"}) {
        EXPECT_THROW(CompositeFormat::Format(format, {1}), FormatException)
            << QString::fromUtf16(format).toStdString();
    }
    // Indexes start at 0, so {1} needs a second argument.
    EXPECT_THROW(CompositeFormat::Format(u"{1}", {1}), FormatException);
    EXPECT_THROW(CompositeFormat::Format(u"{0}", {}), FormatException);
    // D is for whole numbers only: 5 with D2 gives 05 above, but a double is refused rather than
    // rounded.
    EXPECT_THROW(CompositeFormat::Format(u"{0:D2}", {1.5}), FormatException);
    EXPECT_THROW(CompositeFormat::Format(u"{0:Q}", {1}), FormatException);
}

}  // namespace
}  // namespace rewinda::data
