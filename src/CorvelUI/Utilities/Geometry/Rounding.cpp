#include "CorvelUI/Utilities/Geometry/Rounding.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "Platform/Foundation/Numbers.h"
#include "Platform/UI/Application/UIScreen.h"

namespace corvel {

CGFloat safeDisplayScale(CGFloat scale) {
    return isLessThanOrApproximatelyEqual(scale, 0) ? UIScreen::main().scale() : scale;
}

CGFloat roundValue(CGFloat value, CGFloat scale) {
    scale = safeDisplayScale(scale);
    return std::round(value * scale) / scale;
}

CGFloat ceilingValue(CGFloat value, CGFloat scale) {
    scale = safeDisplayScale(scale);
    return std::ceil(value * scale) / scale;
}

CGFloat floorValue(CGFloat value, CGFloat scale) {
    scale = safeDisplayScale(scale);
    return std::floor(value * scale) / scale;
}

long roundedIntValue(CGFloat value) {
    return saturated<long>(std::round(value));
}

long ceiledIntValue(CGFloat value) {
    return saturated<long>(std::ceil(value));
}

long flooredIntValue(CGFloat value) {
    return saturated<long>(std::floor(value));
}

} // namespace corvel
