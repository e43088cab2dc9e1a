/*
 * Pins down the numeric rules of the geometry helpers: tolerance in comparisons, rounding to
 * pixels, hashing, centring, fitting and mirroring. Inputs are chosen so that a slightly different
 * rule gives another number, such as a difference just above the tolerance or a container that
 * does not start at 0.
 */
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Hashing.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

static_assert(SafeDisplayScaleVending<CGFloat>);
static_assert((LayoutAxis::allAxes ^ LayoutAxis::horizontal) == LayoutAxis::vertical);
static_assert(!intersects(LayoutAxis::allAxes & ~LayoutAxis::vertical, LayoutAxis::vertical));

// The tolerance does not grow with the values: 2e-7 is a difference even at a million. 1e-7 passes
// as equal, 2^-23 (about 1.19e-7) does not, and NaN fails all three comparisons.
TEST(ApproximateComparison, IsStrictAbsoluteAndFalseForNaN) {
    const struct {
        CGFloat a, b;
        bool equal, atMost, atLeast;
    } cases[] = {{1, 1 + 1e-7, true, true, true},
                 {649.9999999, 650, true, true, true},
                 {0, 0x1p-23, false, true, false},
                 {1e6 + 2e-7, 1e6, false, false, true},
                 {NAN, NAN, false, false, false}};
    for (const auto& [a, b, equal, atMost, atLeast] : cases) {
        SCOPED_TRACE(a);
        EXPECT_EQ(isApproximatelyEqual(a, b), equal);
        EXPECT_EQ(isLessThanOrApproximatelyEqual(a, b), atMost);
        EXPECT_EQ(isGreaterThanOrApproximatelyEqual(a, b), atLeast);
    }
    // A divisor this close to zero gives 0 instead of a huge quotient.
    EXPECT_EQ(safeDivided(300, 1e-9), 0);
    EXPECT_EQ(safeDivided(300, -200), -1.5);
}

TEST(ApproximateComparison, LooksAtEveryComponent) {
    for (int component = 0; component < 4; ++component) {
        for (const CGFloat difference : {1e-8, 1e-3}) {
            CGFloat v[4] = {};
            v[component] = difference;
            const bool differs = difference > comparisonEpsilon;
            EXPECT_EQ(isNotApproximatelyEqual(CGRect(v[0], v[1], v[2], v[3]), {}), differs);
            EXPECT_EQ(isNotApproximatelyEqual(UIEdgeInsets{v[0], v[1], v[2], v[3]}, {}), differs);
            // An offset has two fields, so the components are folded in pairs and each pass still
            // changes one field.
            EXPECT_EQ(isNotApproximatelyEqual(UIOffset{v[0] + v[2], v[1] + v[3]}, {}), differs);
        }
    }
}

TEST(PixelRounding, UsesTheScreensScaleInPlaceOfAnUnusableOne) {
    // The last three scales are unusable and must give the same results as 2, the screen's scale
    // here. -2.25 is -4.5 pixels, which rounds away from zero to -5, hence -2.5.
    for (const CGFloat scale : {2.0, 0.0, -3.0, 1e-8}) {
        EXPECT_EQ(roundValue(-2.25, scale), -2.5);
        EXPECT_EQ(floorValue(10.99, scale), 10.5);
        EXPECT_EQ(ceilingValue(10.01, scale), 10.5);
    }
    EXPECT_EQ(ceilingValue(0.2, 3), 1.0 / 3);
}

TEST(GeometryHashes, CombineWholePointsAndSaturate) {
    // Whole points are combined by exclusive or: 2.5 counts as 3, so 1 ^ 2 ^ 3 ^ 4 is 4. NaN
    // counts as 0, a length too large for a long becomes LONG_MAX, and two equal lengths cancel
    // out.
    EXPECT_EQ(hashValue(CGRect(1, 2, 2.5, 4)), 4);
    EXPECT_EQ(hashValue(UIEdgeInsets{1, 2, 4, 8}), 15);
    EXPECT_EQ(hashValue(UIOffset{NAN, 5}), 5);
    EXPECT_EQ(hashValue(CGSize{greatestFiniteLength, 1}), LONG_MAX - 1);
    EXPECT_EQ(GeometryHash()(greatestFiniteMagnitudeSize), 0u);
    EXPECT_EQ(flooredIntValue(-INFINITY), LONG_MIN);
    EXPECT_EQ(ceiledIntValue(-1.5), -1);
}

TEST(Placement, CentresAndFits) {
    const CGRect square(0, 0, 200, 200), small(7, 9, 5.2, 5);
    EXPECT_EQ(centeringAlong(small, {}, square, 2), small);
    // (200 - 5) / 2 is 97.5, which fits a scale of 2. The horizontal case below gives 97.4 and
    // lands on 97 at scale 1.
    EXPECT_EQ(centeringAlong(small, LayoutAxis::vertical, square, 2), CGRect(7, 97.5, 5.2, 5));
    EXPECT_EQ(centeringAlong(small, LayoutAxis::horizontal, square, 1), CGRect(97, 9, 5.2, 5));
    // The source's origin plays no part: 100 by 50 doubles to 200 by 100 and is centred at y 50.
    EXPECT_EQ(aspectFit({3, 3, 100, 50}, square, 2), CGRect(0, 50, 200, 100));
    EXPECT_EQ(aspectFit({0, 0, 100, 400}, square, 2), CGRect(75, 0, 50, 200));
    EXPECT_EQ(aspectFit({}, square, 2), CGRect(100, 100, 0, 0));
    EXPECT_EQ(aspectFit({}, {}, 2), CGRect());
}

TEST(Placement, MirrorsOnlyForRightToLeft) {
    using enum UIUserInterfaceLayoutDirection;
    const CGRect rect(10, 1, 50, 2), container(0, 0, 320, 10);
    // The gap on the left becomes the gap on the right: 320 - 10 - 50 is 260. In the container
    // moved by 100, 110 is 10 from the left edge and ends 10 short of 420.
    EXPECT_EQ(horizontallyMirrored(rect, rightToLeft, container), CGRect(260, 1, 50, 2));
    EXPECT_EQ(flippedHorizontally(rect, leftToRight, container), rect);
    EXPECT_EQ(flippedHorizontally(110, rightToLeft, container.offsetBy(100, 0)), 410);
    EXPECT_EQ(flippedHorizontally(10, leftToRight, container), 10);
    EXPECT_EQ(flippedHorizontally(UIEdgeInsets{1, 2, 3, 4}, rightToLeft), (UIEdgeInsets{1, 4, 3, 2}));
}

} // namespace
} // namespace corvel
