/*
 * Answers how many columns a grid gets and how far apart they stand. Each public method picks one
 * row of a table by the width of the bounds and returns one field of it, so all the answers for
 * one width come from the same row. Two of the counts also depend on the accessibility text
 * setting, which is asked anew at each call.
 */
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"

#include <algorithm>

namespace corvel {
namespace {

struct GridRule {
    struct Columns {
        long atNormalText;
        long atLargeText;

        long current() const {
            return LargeTextUtilities::isAccessibilityContentSizeCategory() ? atLargeText : atNormalText;
        }
    };

    CGFloat minimumWidth;
    Columns columns;
    Columns personColumns;
    long customRoomColumns;
    CGFloat stackedSpacing;
    CGFloat swipingSpacing;
};

/// Widest first.
constexpr GridRule gridRules[] = {
    {1200, {6, 5}, {7, 5}, 2, 30, 30},
    {1000, {5, 4}, {6, 4}, 2, 30, 30},
    {650, {4, 3}, {5, 3}, 2, 20, 20},
    {0, {2, 2}, {3, 2}, 1, 20, 10},
};

// The first match wins, so the rows must stay in descending width: 700 fails 1200 and 1000 and
// stops at 650. The search ends before the last row, so finding nothing yields an iterator to that
// row, and the dereference is valid even for a width of 0.
const GridRule& gridRule(CGRect bounds) {
    // The last rule takes whatever reaches no other.
    return *std::find_if(std::begin(gridRules), std::end(gridRules) - 1, [&](const GridRule& rule) {
        return isGreaterThanOrApproximatelyEqual(bounds.width(), rule.minimumWidth);
    });
}

} // namespace

long Theme::preferredNumberOfGridColumns(CGRect bounds) {
    return gridRule(bounds).columns.current();
}

long Theme::preferredNumberOfPersonGridColumns(CGRect bounds) {
    return gridRule(bounds).personColumns.current();
}

long Theme::preferredNumberOfCustomRoomGridColumns(CGRect bounds) {
    return gridRule(bounds).customRoomColumns;
}

CGFloat Theme::stackedGridHorizontalSpacing(CGRect bounds) {
    return gridRule(bounds).stackedSpacing;
}

CGFloat Theme::swipingGridHorizontalSpacing(CGRect bounds) {
    return gridRule(bounds).swipingSpacing;
}

} // namespace corvel
