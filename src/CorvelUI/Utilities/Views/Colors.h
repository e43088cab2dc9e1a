#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/UIColor.h"

namespace corvel {

/// From components that run from 0 to 255.
constexpr UIColor decimalColor(long red, long green, long blue, CGFloat alpha = 1) {
    const auto fraction = [](long component) { return static_cast<CGFloat>(component) / 255; };
    return {fraction(red), fraction(green), fraction(blue), alpha};
}

} // namespace corvel
