/*
 * Checks rectangle and transform arithmetic against results worked out by hand, and that observers
 * of the device profile are told of a change while earlier snapshots keep their values.
 */
#include "Platform/Graphics/DeviceProfile.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <numbers>

namespace platform {
namespace {

TEST(Rectangles, CombineByTheirEdgesWhateverTheSignOfTheirSize) {
    // The backward rectangle covers 5 to 15 on both axes.
    const CGRect rect(0, 0, 10, 10), backward(15, 15, -10, -10), touching(10, 0, 5, 5);
    EXPECT_EQ(rect.intersection(backward), CGRect(5, 5, 5, 5));
    EXPECT_EQ(rect.united(backward), CGRect(0, 0, 15, 15));
    EXPECT_EQ(rect.united({50, 50, 0, 3}), rect);
    EXPECT_FALSE(rect.intersects(touching));
    EXPECT_FALSE(rect.intersects({NAN, 0, NAN, 5}));
    EXPECT_TRUE(rect.contains(CGPoint{0, 0}));
    EXPECT_FALSE(rect.contains(CGPoint{10, 5}));
    // Insets run top, left, bottom, right: the width is 10 - 2 - 4 = 4 and the height 10 - 1 - 3 =
    // 6.
    EXPECT_EQ(rect.inset({1, 2, 3, 4}), CGRect(2, 1, 4, 6));
    // Taking 8 from both sides of a width of 10 leaves an empty width at the middle, not a
    // negative one.
    EXPECT_EQ(backward.insetBy(8, -1), CGRect(10, 4, 0, 12));
}

TEST(Rectangles, SnapToPixelsWithoutGrowingFromNoise) {
    EXPECT_EQ(CGRect(-0.2, 0.7, 1, 1).integral(2), CGRect(-0.5, 0.5, 1.5, 1.5));
    // The product is slightly above 3 in floating point, and a plain ceiling would give 4.
    EXPECT_EQ(ceilToScale((0.1 + 0.2) * 10, 1), 3);
    EXPECT_EQ(UIRectIntegralWithScale({0.2, 0.3, 1.1, 2}, 0), CGRect(0, 0.5, 1.5, 2));
    EXPECT_EQ(UIRectCenteredIntegralRect({0, 0, 3, 4}, {10, 10, 10, 10}), CGRect(14, 13, 3, 4));
}

TEST(Transforms, ComposeInOrderAndInvert) {
    const auto turn = CGAffineTransform::rotation(std::numbers::pi / 2);
    const auto transform = turn.concatenating(CGAffineTransform::translation(10, 0)).scaledBy(2, 4);
    // The scale applies first: (1, 1) becomes (2, 4), turns to (-4, 2) and moves to (6, 2).
    EXPECT_EQ(transform.apply(CGPoint{1, 1}), (CGPoint{6, 2}));
    EXPECT_EQ(transform.apply(CGRect(0, 0, 1, 1)), CGRect(6, 0, 4, 2));
    EXPECT_TRUE(transform.concatenating(*transform.inverted()).isIdentity());
    EXPECT_EQ(CGAffineTransform::scale(-1, 1).apply(CGRect(1, 0, 2, 2)), CGRect(-3, 0, 2, 2));
    EXPECT_FALSE(CGAffineTransform::scale(0, 1).inverted());
}

TEST(DeviceProfiles, ObserversSeeBothProfilesAndSnapshotsStayAsTheyWere) {
    const auto snapshot = DeviceProfile::current();
    std::vector<CGSize> seen;
    const Subscription observer = DeviceProfile::observe([&](const DeviceProfile& previous) {
        // By the time the observer runs, the current profile is already the new one.
        seen = {previous.orientedScreenSize(), DeviceProfile::current()->orientedScreenSize()};
    });
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
    EXPECT_EQ(seen, (std::vector<CGSize>{{375, 812}, {812, 375}}));
    EXPECT_FALSE(snapshot->isLandscape);
}

} // namespace
} // namespace platform
