/*
 * Converts between speeds and rates through one table, where a speed's numeric value is its index.
 */
#include "CorvelUI/Corvel/Player/PlayerPlaybackSpeed.h"

#include <algorithm>
#include <array>

namespace corvel {

namespace {

/// In the order of the cases.
constexpr std::array rates = {0.5f, 1.0f, 1.25f, 1.5f, 2.0f};

} // namespace

float rawValue(PlayerPlaybackSpeed speed) {
    return rates.at(static_cast<size_t>(speed));
}

std::optional<PlayerPlaybackSpeed> playbackSpeedWithRawValue(float rate) {
    // Compares exactly: 1.25 is found at index 2, giving oneAndAQuarter, while 1.1 gives none.
    const auto found = std::ranges::find(rates, rate);
    if (found == rates.end())
        return std::nullopt;
    return static_cast<PlayerPlaybackSpeed>(found - rates.begin());
}

} // namespace corvel
