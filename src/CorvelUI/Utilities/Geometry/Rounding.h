#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"

namespace platform {
struct UITraitCollection;
}

namespace corvel {

/// `scale`, or the main screen's when it is negative or approximately 0, as it is for a view outside a
/// window.
CGFloat safeDisplayScale(CGFloat scale);
CGFloat safeDisplayScale(const UITraitCollection& traits);

/// Whatever can say how many pixels there are to a point.
template <class T>
concept SafeDisplayScaleVending = requires(const T& source) {
    { safeDisplayScale(source) } -> std::same_as<CGFloat>;
};

// To the pixel grid of the safe form of `scale`. Halves round away from zero.
CGFloat roundValue(CGFloat value, CGFloat scale);
CGFloat ceilingValue(CGFloat value, CGFloat scale);
CGFloat floorValue(CGFloat value, CGFloat scale);

// These stop at the ends of the integer's range, and NaN gives 0.
long roundedIntValue(CGFloat value);
long ceiledIntValue(CGFloat value);
long flooredIntValue(CGFloat value);

} // namespace corvel
