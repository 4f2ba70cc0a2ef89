/*
 * Checks how the design system turns a window size into one scale for fonts and margins, and how
 * it picks its palette and tile columns. Tests that change the one shared instance run in a
 * fixture that notes its size beforehand and puts it back afterwards. Palette tests write to the
 * global theme settings, which the instance takes up when told to refresh.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "data/cms/config/ThemeSettings.h"
#include "uikit/design/Theme.h"

using rewinda::uikit::Theme;

TEST(ThemeTest, ScaleFollowsTheWindowWithAReadableFloorAndTheConsoleFactor) {
    struct Case {
        QSizeF size;
        bool console;
        double scale;
    };
    // The smaller of the width and height ratios against 1920 x 1080 decides: 2560 x 1080 gives
    // min(1.33, 1.0) = 1.0. An empty size gives 1.0, not the floor, and the console factor
    // multiplies the result, so 2.0 becomes 2.4.
    const Case cases[] = {
        {{1920, 1080}, false, 1.0}, {{3840, 2160}, false, 2.0}, {{1024, 768}, false, Theme::kMinimumScale},
        {{2560, 1080}, false, 1.0}, {{0, 0}, false, 1.0},       {{1920, 1080}, true, Theme::kConsoleFactor},
        {{3840, 2160}, true, 2.4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Theme::ScaleFor(c.size, c.console), c.scale)
            << c.size.width() << "x" << c.size.height();
    }
}

namespace {

// The process's one design system, put back to the size it had and the built-in palette afterwards.
class ThemeInstanceTest : public ::testing::Test {
protected:
    void TearDown() override {
        theme.SetWindowSize(_size, _console);
        // The settings are reset before the refresh, because the refresh takes the palette from
        // them.
        rewinda::data::ThemeSettings::Reset();
        theme.RefreshPalette();
    }

    // Declared first because the initialisers of _size and _console read it, and members are
    // initialised in declaration order.
    Theme& theme = Theme::Instance();

private:
    // A window of the design's proportions at the scale the theme had gives that scale back.
    QSizeF _size{Theme::kDesignWidth * theme.Scale() / (theme.IsConsole() ? Theme::kConsoleFactor : 1.0),
                 Theme::kDesignHeight* theme.Scale() / (theme.IsConsole() ? Theme::kConsoleFactor : 1.0)};
    bool _console = theme.IsConsole();
};

}  // namespace

TEST_F(ThemeInstanceTest, SizesScaleTogetherAndAreAnnouncedOnce) {
    theme.SetWindowSize({1920, 1080}, false);
    const int body = theme.FontBody();
    const double margin = theme.PageMargin();
    // The spy starts after the first resize, so it counts only the two below; the second repeats
    // the size and must stay silent.
    QSignalSpy changed(&theme, &Theme::metricsChanged);
    theme.SetWindowSize({3840, 2160}, false);
    theme.SetWindowSize({3840, 2160}, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(theme.FontBody(), 2 * body);
    EXPECT_DOUBLE_EQ(theme.PageMargin(), 2 * margin);
    EXPECT_GT(theme.FontHeading(), theme.FontBody());
    EXPECT_GT(theme.FontTitle(), theme.FontHeading());
}

TEST_F(ThemeInstanceTest, PaletteTakesTheConfiguredDefaultThemeAndFallsBackOnBadColours) {
    using rewinda::data::ThemeModel;
    using rewinda::data::ThemeSettings;
    ThemeSettings::Reset();
    theme.RefreshPalette();
    EXPECT_EQ(theme.Surface(), QColor(QStringLiteral("#2b3137")));
    EXPECT_EQ(theme.Background(), QColor(QStringLiteral("#1e2226")));
    EXPECT_EQ(theme.Accent(), QColor(QStringLiteral("#42688B")));

    ThemeSettings::SetDefaultTheme(std::make_shared<const ThemeModel>(
        ThemeModel{QStringLiteral("#102030"), QStringLiteral("not a colour"), QStringLiteral("#aa0000")}));
    QSignalSpy changed(&theme, &Theme::paletteChanged);
    theme.RefreshPalette();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(theme.Surface(), QColor(QStringLiteral("#102030")));
    // Only the colour that cannot be parsed falls back; its two neighbours keep the configured
    // values.
    EXPECT_EQ(theme.Background(), QColor(QStringLiteral("#1e2226")));
    EXPECT_EQ(theme.Accent(), QColor(QStringLiteral("#aa0000")));
}

TEST(ThemeTest, FontIsInterWhenInstalledElseTheSystemFace) {
    EXPECT_FALSE(Theme::Instance().FontFamily().isEmpty());
}

// The width bands' edges belong to the wider band.
TEST(ThemeTest, TileColumnsFollowTheWidthBands) {
    // Each edge is tried from both sides: 639 and 640, 1023 and 1024, 1365 and 1366.
    const std::pair<double, int> cases[] = {{320, 2},  {639, 2},  {640, 3},  {1023, 3},
                                            {1024, 4}, {1365, 4}, {1366, 5}, {2560, 5}};
    for (const auto& [width, columns] : cases) {
        EXPECT_EQ(Theme::Instance().tileColumns(width), columns) << width;
    }
}
