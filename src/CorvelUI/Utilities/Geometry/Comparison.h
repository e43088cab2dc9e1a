#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"

namespace corvel {

// Geometry is never compared exactly, so that a value worked out again from the same inputs costs no layout
// pass, cache miss or animation. NaN equals nothing.

/// Absolute: it does not grow with the values compared.
inline constexpr CGFloat comparisonEpsilon = 0x1p-23;
inline constexpr CGFloat floatComparisonEpsilon = comparisonEpsilon;

constexpr bool isApproximatelyEqual(CGFloat a, CGFloat b) {
    return a - b < comparisonEpsilon && b - a < comparisonEpsilon;
}

constexpr bool isApproximatelyEqual(CGPoint a, CGPoint b) {
    return isApproximatelyEqual(a.x, b.x) && isApproximatelyEqual(a.y, b.y);
}

constexpr bool isApproximatelyEqual(CGSize a, CGSize b) {
    return isApproximatelyEqual(a.width, b.width) && isApproximatelyEqual(a.height, b.height);
}

constexpr bool isApproximatelyEqual(CGRect a, CGRect b) {
    return isApproximatelyEqual(a.origin, b.origin) && isApproximatelyEqual(a.size, b.size);
}

constexpr bool isApproximatelyEqual(UIEdgeInsets a, UIEdgeInsets b) {
    return isApproximatelyEqual(a.top, b.top) && isApproximatelyEqual(a.left, b.left) &&
           isApproximatelyEqual(a.bottom, b.bottom) && isApproximatelyEqual(a.right, b.right);
}

constexpr bool isApproximatelyEqual(UIOffset a, UIOffset b) {
    return isApproximatelyEqual(a.horizontal, b.horizontal) && isApproximatelyEqual(a.vertical, b.vertical);
}

template <class A, class B = A>
constexpr bool isNotApproximatelyEqual(A a, B b) {
    return !isApproximatelyEqual(a, b);
}

constexpr bool isLessThanOrApproximatelyEqual(CGFloat a, CGFloat b) {
    return a < b || isApproximatelyEqual(a, b);
}

constexpr bool isGreaterThanOrApproximatelyEqual(CGFloat a, CGFloat b) {
    return a > b || isApproximatelyEqual(a, b);
}

/// 0 when the divisor is approximately 0, so that an empty size has an aspect ratio that is safe to use.
constexpr CGFloat safeDivided(CGFloat value, CGFloat divisor) {
    return isApproximatelyEqual(divisor, 0) ? 0 : value / divisor;
}

} // namespace corvel
