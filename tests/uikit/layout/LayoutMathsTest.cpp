/*
 * Checks the arithmetic behind responsive layouts: item and tile widths, scroll targets and paging
 * indexes. Every call gets its inputs as arguments, so no window or item is built. The
 * table-driven tests place cases on both sides of each threshold and stream the inputs into the
 * failure message, which tells the broken row apart.
 */
#include <gtest/gtest.h>

#include <map>

#include "uikit/layout/LayoutMaths.h"

namespace rewinda::uikit {
namespace {

TEST(LayoutMathsTest, MinimumItemWidthByDeviceAndBand) {
    struct Case {
        bool xbox;
        int columns;
        double window;
        double previous;
        double expected;
    };
    // On Xbox the result is 192 whatever the window or column count. Elsewhere a fixed column
    // count hands back the previous width, and otherwise the width steps up at 1024 and 1366.
    for (const Case& c :
         {Case{false, 0, 1023, 0, 148}, Case{false, 0, 1024, 0, 216}, Case{false, 0, 1365, 0, 216},
          Case{false, 0, 1366, 0, 228}, Case{true, 0, 500, 0, 192}, Case{true, 3, 2000, 0, 192},
          Case{false, 3, 1200, 0, 0}, Case{false, 3, 1200, 216, 216}}) {
        EXPECT_EQ(LayoutMaths::MinimumItemWidth(c.xbox, c.columns, c.window, c.previous), c.expected)
            << c.xbox << " " << c.columns << " " << c.window;
    }
}

TEST(LayoutMathsTest, StretchedItemWidths) {
    struct Case {
        double panel;
        int columns;
        bool useMin;
        double minimum;
        double expected;
    };
    // Without a fixed column count, 1000 / 216 fits 4 columns with a share of 250, and the result
    // is the largest whole number below that share, 249. A share of 250.25 (1001 / 4) therefore
    // gives 250. A panel narrower than the minimum still counts as one column, so 100 gives 99.
    for (const Case& c :
         {Case{1000, 3, false, 216, 1000.0 / 3}, Case{1000, 0, false, 216, 249},
          Case{1090, 0, false, 216, 217}, Case{1100, 0, false, 216, 219}, Case{1001, 0, false, 216, 250},
          Case{1000, 0, true, 216, 216}, Case{1000, 0, false, 5, 249}, Case{100, 0, false, 216, 99}}) {
        EXPECT_DOUBLE_EQ(LayoutMaths::StretchedItemWidth(c.panel, c.columns, c.useMin, c.minimum), c.expected)
            << c.panel << " " << c.columns << " " << c.minimum;
    }
}

TEST(LayoutMathsTest, TileWidthsByBand) {
    struct Case {
        double window;
        double home;
        double other;
    };
    for (const Case& c : {Case{639, 144, 144}, Case{640, 180, 144}, Case{1023, 180, 144},
                          Case{1024, 204, 204}, Case{1366, 216, 216}}) {
        EXPECT_EQ(LayoutMaths::TileWidth(true, c.window), c.home) << c.window;
        EXPECT_EQ(LayoutMaths::TileWidth(false, c.window), c.other) << c.window;
    }
}

TEST(LayoutMathsTest, EvenScrollingWalk) {
    // 100-pixel rows in a 400-pixel viewport.
    struct Step {
        int index;
        double offset;
        bool first;
        int last;
        double target;
    };
    // Scrolling leaves 49 pixels of the neighbouring row in view: row 5 goes to 500 - 49 = 451,
    // and row 9, reached downwards, to 1000 - 400 + 49 = 649. Row 6 already fits at 451, so the
    // offset stays.
    for (const Step& s :
         {Step{0, 300, true, -1, 0}, Step{5, 0, true, -1, 451}, Step{6, 451, false, 5, 451},
          Step{9, 451, false, 6, 649}, Step{7, 649, false, 9, 651}, Step{7, 700, false, 7, 651}}) {
        EXPECT_DOUBLE_EQ(LayoutMaths::EvenScrollTarget(s.index, 100, s.offset, 400, s.first, s.last),
                         s.target)
            << s.index << " from " << s.offset;
    }
    // Jumps are clamped to the list: 1 + 5 stops at the last index, 2, and 1 - 5 at 0.
    EXPECT_EQ(LayoutMaths::BigJumpIndex(1, 3, 5, true), 2);
    EXPECT_EQ(LayoutMaths::BigJumpIndex(1, 3, 5, false), 0);
    EXPECT_EQ(LayoutMaths::BigJumpIndex(10, 30, 5, true), 15);
}

TEST(LayoutMathsTest, PagerButtonsAndTargets) {
    EXPECT_FALSE(LayoutMaths::CanPageUp(0));
    EXPECT_TRUE(LayoutMaths::CanPageUp(0.5));
    EXPECT_TRUE(LayoutMaths::CanPageDown(0, 400, 401));
    EXPECT_FALSE(LayoutMaths::CanPageDown(0, 400, 400));
    // 100 - 0.9 * 400 = -260: the target is not clamped to the scroll range.
    EXPECT_DOUBLE_EQ(LayoutMaths::PageTarget(100, 400, -0.9), -260);
}

TEST(LayoutMathsTest, GridPagingInWholeRows) {
    // 3.5 rows of 4 columns, 40 items; rows from index 12 on show only in part.
    const auto visibility = [](int index) -> std::optional<bool> {
        if (index >= 16) {
            return std::nullopt;  // off screen
        }
        return index < 12;
    };
    // Only whole rows count: 3.5 becomes 3 rows of 4, so 2 + 12 = 14.
    EXPECT_EQ(LayoutMaths::PageDownIndex(2, 40, 3.5, 4, {}), 14);
    EXPECT_EQ(LayoutMaths::PageDownIndex(2, 40, 3.5, 4, visibility), 14);
    EXPECT_EQ(LayoutMaths::PageDownIndex(0, 40, 3.5, 4, visibility), 12);
    // Past either end the column is kept: 14 is beyond 8 items, so column 2 of the last row, 6, is
    // chosen.
    EXPECT_EQ(LayoutMaths::PageDownIndex(2, 8, 3.5, 4, {}), 6);
    EXPECT_EQ(LayoutMaths::PageUpIndex(5, 3.5, 4), 1);
    // Index 2 is already in the first row, so there is no page above it.
    EXPECT_EQ(LayoutMaths::PageUpIndex(2, 3.5, 4), std::nullopt);
    EXPECT_EQ(LayoutMaths::PageUpIndex(30, 3.5, 4), 18);
}

}  // namespace
}  // namespace rewinda::uikit
