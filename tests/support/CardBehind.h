#pragma once

#include "Platform/Graphics/Geometry.h"

#include <vector>

namespace support {

/// Where the screen behind a card rests on the screen, worked out by hand from the card's rules: 13 points
/// of black on each side, scaled about its centre, with its top 13 points above the card's, which is 13
/// points below the status bar.
inline platform::CGRect restingCardBehind(platform::CGRect screen, platform::CGFloat statusBarHeight) {
    const platform::CGFloat scale = (screen.width() - 26) / screen.width();
    const platform::CGFloat cardTop = statusBarHeight + 13;
    const platform::CGFloat scaledTop = screen.height() * (1 - scale) / 2;
    // The lift is applied before the scale, so it shrinks with the card.
    const platform::CGFloat lift = (cardTop - 13) - scaledTop;
    return {13, scaledTop + scale * lift, screen.width() * scale, screen.height() * scale};
}

/// Whether each value is above the one before it.
inline bool risesThroughout(const std::vector<double>& values) {
    for (size_t index = 1; index < values.size(); ++index)
        if (!(values[index] > values[index - 1]))
            return false;
    return true;
}

} // namespace support
