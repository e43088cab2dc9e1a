#pragma once

#include <cmath>
#include <limits>

namespace platform {

/// `number` without its fraction, or the nearest end of the integer's range. NaN gives 0.
template <class Integer>
Integer saturated(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number))
        return 0;
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    return number <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(number);
}

} // namespace platform
