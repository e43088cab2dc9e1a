#pragma once

#include "CorvelUI/Utilities/Geometry/Rounding.h"

namespace corvel {

// Coarse on purpose: only whole points count, and equality settles the collisions.

inline long hashValue(CGPoint point) {
    return roundedIntValue(point.x) ^ roundedIntValue(point.y);
}

inline long hashValue(CGSize size) {
    return roundedIntValue(size.width) ^ roundedIntValue(size.height);
}

inline long hashValue(CGRect rect) {
    return hashValue(rect.origin) ^ hashValue(rect.size);
}

inline long hashValue(UIEdgeInsets insets) {
    return roundedIntValue(insets.top) ^ roundedIntValue(insets.left) ^ roundedIntValue(insets.bottom) ^
           roundedIntValue(insets.right);
}

inline long hashValue(UIOffset offset) {
    return roundedIntValue(offset.horizontal) ^ roundedIntValue(offset.vertical);
}

/// Lets any of these be the key of a cache or an unordered container.
struct GeometryHash {
    size_t operator()(const auto& geometry) const { return static_cast<size_t>(hashValue(geometry)); }
};

} // namespace corvel
