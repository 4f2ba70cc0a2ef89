#pragma once

#include <functional>
#include <optional>

namespace rewinda::uikit {

// The arithmetic of the grid, tile, scrolling and paging behaviours, apart from any element so that it
// can be checked case by case.
class LayoutMaths {
public:
    // The smallest item width a stretched grid allows at a window width; with a fixed column count the
    // previous value is kept. Bands are half-open at 1024 and 1366.
    static double MinimumItemWidth(bool isXbox, int numberOfColumns, double windowWidth, double previous);
    // The item width of a wrap grid `panelWidth` wide: an exact share of a fixed column count, the minimum
    // itself, or as many columns as the minimum allows, one pixel narrower than the exact share (or its
    // whole part) so rounding never wraps the last column.
    static double StretchedItemWidth(double panelWidth, int numberOfColumns, bool useMinSizing,
                                     double minimumItemWidth);
    // A single tile's width at a window width, for the home page or elsewhere.
    static double TileWidth(bool isHomePage, double windowWidth);

    // Even scrolling keeps rows of `itemHeight` aligned under a fixed top gap.
    static constexpr double kGap = 49;
    // The vertical offset to show item `index`: the top for the first item; its row under the gap on the
    // first scroll; else the row grid's aligned top when the item is wholly inside it, its bottom resting
    // above the viewport's bottom gap when moving down, its top under the gap when moving up.
    static double EvenScrollTarget(int index, double itemHeight, double verticalOffset, double viewportHeight,
                                   bool firstScroll, int lastSelectedIndex);
    // The selection after a big jump of `jump` items (the left trigger goes forward, the right back).
    static int BigJumpIndex(int selectedIndex, int count, int jump, bool leftTrigger);

    // A pager's buttons: up while there is something above, down while there is something below.
    static bool CanPageUp(double verticalOffset) { return verticalOffset > 0; }
    static bool CanPageDown(double verticalOffset, double viewportHeight, double extentHeight) {
        return verticalOffset + viewportHeight < extentHeight;
    }
    static constexpr double kPageFraction = 0.9;
    static double PageTarget(double verticalOffset, double viewportHeight, double fraction) {
        return verticalOffset + viewportHeight * fraction;
    }

    // Grid paging with the controller's triggers, in whole rows of `columns` items. Page down walks at
    // most floor(rows) rows and stops early on the first row that is on screen but not fully visible;
    // page up walks back at most trunc(rows) rows. Nothing (page up) when the selection cannot move.
    static int PageDownIndex(int selectedIndex, int count, double rows, int columns,
                             const std::function<std::optional<bool>(int index)>& fullyVisible);
    static std::optional<int> PageUpIndex(int selectedIndex, double rows, int columns);
};

}  // namespace rewinda::uikit
