/*
 * Turns window and panel widths into item widths, and item indices and scroll offsets into scroll
 * targets or new selections. The functions keep no state: what depends on the past, such as the
 * previous minimum width or the last selected index, comes in as an argument.
 */
#include "uikit/layout/LayoutMaths.h"

#include <algorithm>
#include <cmath>

namespace rewinda::uikit {

double LayoutMaths::MinimumItemWidth(bool isXbox, int numberOfColumns, double windowWidth, double previous) {
    if (isXbox) {
        return 192;
    }
    if (numberOfColumns > 0) {
        return previous;
    }
    if (windowWidth < 1024) {
        return 148;
    }
    return windowWidth < 1366 ? 216 : 228;
}

double LayoutMaths::StretchedItemWidth(double panelWidth, int numberOfColumns, bool useMinSizing,
                                       double minimumItemWidth) {
    if (numberOfColumns > 0) {
        return panelWidth / numberOfColumns;
    }
    if (useMinSizing) {
        return minimumItemWidth;
    }
    // A minimum below 10, such as an unset 0, would give a huge or infinite column count, so four
    // columns are assumed. A panel narrower than the minimum still gets one column.
    const double columns =
        minimumItemWidth < 10 ? 4 : std::max(1.0, std::floor(panelWidth / minimumItemWidth));
    // A panel of 1000 with a minimum of 216 gets 4 columns and an exact share of 250, so 249 is
    // returned; at 1001 the share of 250.25 is cut to 250.
    const double share = panelWidth / columns;
    const double whole = std::trunc(share);
    return whole != share ? whole : share - 1;
}

double LayoutMaths::TileWidth(bool isHomePage, double windowWidth) {
    if (windowWidth < 640) {
        return 144;
    }
    if (windowWidth < 1024) {
        return isHomePage ? 180 : 144;
    }
    return windowWidth < 1366 ? 204 : 216;
}

double LayoutMaths::EvenScrollTarget(int index, double itemHeight, double verticalOffset,
                                     double viewportHeight, bool firstScroll, int lastSelectedIndex) {
    if (index <= 0) {
        return 0;
    }
    const double top = index * itemHeight;
    if (firstScroll) {
        return top - kGap;
    }
    // With rows of 100, an offset of 250 and a viewport of 600, the aligned top is 3 * 100 - 49 =
    // 251. Item 4 spans 400 to 500, inside 251 to 851, so 251 is returned. Moving down to item 9
    // (900 to 1000) falls through to 1000 + 49 - 600 = 449.
    const double alignedTop = (std::trunc(verticalOffset / itemHeight) + 1) * itemHeight - kGap;
    if (top > alignedTop && top + itemHeight < alignedTop + viewportHeight) {
        return alignedTop;
    }
    if (index > lastSelectedIndex) {
        return top + itemHeight + kGap - viewportHeight;
    }
    return top - kGap;
}

int LayoutMaths::BigJumpIndex(int selectedIndex, int count, int jump, bool leftTrigger) {
    return leftTrigger ? std::min(selectedIndex + jump, count - 1) : std::max(selectedIndex - jump, 0);
}

int LayoutMaths::PageDownIndex(int selectedIndex, int count, double rows, int columns,
                               const std::function<std::optional<bool>(int index)>& fullyVisible) {
    int index = selectedIndex;
    for (int row = 0; row < int(std::floor(rows)); ++row) {
        // Tested before the step, so the column is kept: with 10 items in 4 columns, index 5 moves
        // to 9 but 6 stays where it is.
        if (index + columns > count - 1) {
            break;
        }
        // An empty answer from fullyVisible is not equal to false, so the walk goes on past such a
        // row.
        index += columns;
        // Landing on a row that shows only in part puts that row at the top next.
        if (fullyVisible && fullyVisible(index) == false) {
            break;
        }
    }
    return index;
}

std::optional<int> LayoutMaths::PageUpIndex(int selectedIndex, double rows, int columns) {
    int index = selectedIndex;
    for (int row = 0; row < int(rows); ++row) {
        // From index 9 with 4 columns and 3 rows the walk goes to 5, then 1, and stops there
        // because the next step would be negative.
        if (index - columns < 0) {
            break;
        }
        index -= columns;
    }
    return index != selectedIndex ? std::optional<int>(index) : std::nullopt;
}

}  // namespace rewinda::uikit
