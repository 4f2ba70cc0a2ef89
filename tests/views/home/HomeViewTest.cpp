/*
 * Checks which tile of the next row takes focus by giving NearestTile hand-made column spans and
 * the span of the tile being left.
 */
#include <gtest/gtest.h>

#include "views/home/HomeView.h"

namespace rewinda::testing {
namespace {

using Span = views::HomeView::TileSpan;

// Rows of 100-wide tiles 20 apart; the hero row's tiles are two columns (220) wide.
std::vector<Span> Row(int count, double width = 100, double offset = 0) {
    std::vector<Span> row;
    for (int i = 0; i < count; ++i) {
        const double left = offset + i * (width + 20);
        row.push_back({i, left, left + width});
    }
    return row;
}

TEST(HomeViewTest, TheTileUnderTheFocusedOneOrTheNearestTakesFocusInTheNextRow) {
    struct Case {
        const char* name;
        std::vector<Span> row;
        Span from;
        int expected;
    };
    // Going from 0-220 the centre is 110, in the gap between tiles 0-100 and 120-220. Their
    // centres, 50 and 170, are both 60 away, and the first wins. The result is the index stored in
    // the span, not its position in the vector: the last case returns 4 for the first entry.
    const Case cases[] = {
        {"same column", Row(5), {-1, 240, 340}, 2},
        {"a grown (scaled) tile keeps its column", Row(5), {-1, 232, 348}, 2},
        {"shorter row: its last tile", Row(2), {-1, 480, 580}, 1},
        {"narrow to wide: the wide tile over the column", Row(3, 220), {-1, 360, 460}, 1},
        {"wide to narrow: the centre falls between two columns, the first wins", Row(5), {-1, 0, 220}, 0},
        {"a row scrolled sideways", Row(8, 100, -360), {-1, 0, 100}, 3},
        {"row without tiles", {}, {-1, 0, 100}, -1},
        {"only some tiles realised", {{4, 480, 580}, {5, 600, 700}}, {-1, 0, 100}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(views::HomeView::NearestTile(c.row, c.from), c.expected);
    }
}

}  // namespace
}  // namespace rewinda::testing
