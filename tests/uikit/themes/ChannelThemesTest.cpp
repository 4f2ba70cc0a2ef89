/*
 * Checks how colour texts become colours and brushes, and how a channel name or short code selects
 * the brushes of a configured theme. ThemeSettings is static state shared by the tests, so each
 * lookup test fills it first and then constructs a ChannelThemes to query. Results are compared by
 * colour, or by pointer where the identity of the brush matters.
 */
#include <gtest/gtest.h>

#include "data/cms/config/ThemeSettings.h"
#include "uikit/themes/ChannelThemes.h"

namespace rewinda::uikit {
namespace {

using data::ThemeModel;
using data::ThemeSettings;

class ChannelThemesTest : public ::testing::Test {
protected:
    // Resets before the test as well as after it, so themes left by any other code in the process
    // cannot change a lookup.
    void SetUp() override { ThemeSettings::Reset(); }
    void TearDown() override { ThemeSettings::Reset(); }
    // The model takes the two backgrounds first and cta last, so the arguments are reordered here;
    // cta comes earlier in the parameters because the backgrounds have defaults.
    static void Theme(const char* id, const char* cta, const char* b1 = "#010203",
                      const char* b2 = "#040506") {
        ThemeSettings::SetTheme(QString::fromLatin1(id), std::make_shared<const ThemeModel>(ThemeModel{
                                                             QString::fromLatin1(b1), QString::fromLatin1(b2),
                                                             QString::fromLatin1(cta)}));
    }
};

TEST_F(ChannelThemesTest, ColourTextsParseWithAndWithoutAlpha) {
    struct Case {
        const char* text;
        std::optional<QColor> colour;
    };
    // Eight digits carry alpha first: #8042688B gives alpha 0x80 and red 0x42, while six digits
    // mean alpha 0xFF. The leading character is not checked, so x42688B parses too. A wrong
    // length, a non-hex digit or an empty text gives no colour.
    for (const Case& c :
         {Case{"#42688B", QColor(0x42, 0x68, 0x8B, 0xFF)}, Case{"#8042688B", QColor(0x42, 0x68, 0x8B, 0x80)},
          Case{"#42688b", QColor(0x42, 0x68, 0x8B, 0xFF)}, Case{"x42688B", QColor(0x42, 0x68, 0x8B)},
          Case{"#4268", std::nullopt}, Case{"#42GG8B", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(ChannelThemes::ParseColour(QString::fromLatin1(c.text)), c.colour) << c.text;
    }
    // FromString still returns a brush for text that does not parse, with alpha 0.
    EXPECT_EQ(ChannelThemes::FromString(u"nonsense"_qs)->Color.alpha(), 0);
}

TEST_F(ChannelThemesTest, LookupTable) {
    ThemeSettings::SetDefaultTheme(
        std::make_shared<const ThemeModel>(ThemeModel{u"#2b3137"_qs, u"#1e2226"_qs, u"#42688B"_qs}));
    Theme("Pravo", "#AA0000", "#110000", "#220000");
    Theme("cinova", "#00AA00");
    Theme("night", "#0000AA");
    const ChannelThemes themes;
    struct Case {
        const char* channel;
        QColor cta;
    };
    // Case is ignored in ids and codes: the theme stored as "Pravo" answers to pravo, PV and pv. A
    // channel without a theme gets the default one.
    for (const Case& c :
         {Case{"pravo", QColor(0xAA, 0, 0)}, Case{"PV", QColor(0xAA, 0, 0)}, Case{"pv", QColor(0xAA, 0, 0)},
          Case{"CN", QColor(0, 0xAA, 0)}, Case{"Night", QColor(0, 0, 0xAA)},
          Case{"tn", QColor(0x42, 0x68, 0x8B)}, Case{"unknown", QColor(0x42, 0x68, 0x8B)}}) {
        EXPECT_EQ(themes.GetCta(QString::fromLatin1(c.channel))->Color, c.cta) << c.channel;
    }
    EXPECT_EQ(themes.GetBackground1(u"PV"_qs)->Color, QColor(0x11, 0, 0));
    EXPECT_EQ(themes.GetBackground2(u"PV"_qs)->Color, QColor(0x22, 0, 0));
    EXPECT_EQ(themes.GetBackground2(u"nowhere"_qs)->Color, QColor(0x1e, 0x22, 0x26));
}

TEST_F(ChannelThemesTest, KnownChannelsShareOneBrushAndUnknownOnesGetANewOne) {
    Theme("pravo", "#AA0000");
    const ChannelThemes themes;
    // Compares pointers, not colours: spellings of one known channel yield the same brush object,
    // whereas two calls for an unknown channel yield two.
    EXPECT_EQ(themes.GetCta(u"pravo"_qs), themes.GetCta(u"PRAVO"_qs));
    EXPECT_NE(themes.GetCta(u"elsewhere"_qs), themes.GetCta(u"elsewhere"_qs));
}

TEST_F(ChannelThemesTest, MissingLongThemeAddsNoCodeAndDuplicatesKeepTheFirst) {
    ThemeSettings::SetDefaultTheme(
        std::make_shared<const ThemeModel>(ThemeModel{u"#2b3137"_qs, u"#1e2226"_qs, u"#42688B"_qs}));
    Theme("pv", "#00FF00");  // a configured id equal to an alias code wins over the alias
    Theme("pravo", "#AA0000");
    Theme("broken", "#zz");
    const ChannelThemes themes;
    EXPECT_EQ(themes.GetCta(u"PV"_qs)->Color, QColor(0, 0xFF, 0));
    // The theme exists but its cta does not parse, so the default cta is used instead of a
    // transparent brush.
    EXPECT_EQ(themes.GetCta(u"broken"_qs)->Color, QColor(0x42, 0x68, 0x8B));

    ThemeSettings::Reset();
    ThemeSettings::SetDefaultTheme(
        std::make_shared<const ThemeModel>(ThemeModel{u"#2b3137"_qs, u"#1e2226"_qs, u"#42688B"_qs}));
    // With no pravo theme configured, the code PV has nothing to refer to and gets the default.
    const ChannelThemes withoutPravo;
    EXPECT_EQ(withoutPravo.GetCta(u"PV"_qs)->Color, QColor(0x42, 0x68, 0x8B));
}

}  // namespace
}  // namespace rewinda::uikit
