#pragma once

#include "Platform/Graphics/Geometry.h"

namespace platform {

/// No real length: "no limit" in an allowed size, "not set" in insets. Finite, so it compares equal to itself
/// under any tolerance.
inline constexpr CGFloat VTULayoutSizeNoDimension = std::numeric_limits<float>::lowest();

constexpr bool VTUFloatEqualToFloat(CGFloat a, CGFloat b) {
    constexpr CGFloat tolerance = std::numeric_limits<float>::epsilon();
    return a == b || (a - b < tolerance && b - a < tolerance);
}

constexpr bool VTUFloatGreaterThanOrEqualToFloat(CGFloat a, CGFloat b) {
    return a > b || VTUFloatEqualToFloat(a, b);
}

} // namespace platform
