#pragma once

#include <optional>

namespace corvel {

/// The speeds that the speed button steps through.
enum class PlayerPlaybackSpeed { half, normal, oneAndAQuarter, oneAndAHalf, double_ };

/// The playback rate that `speed` stands for.
float rawValue(PlayerPlaybackSpeed speed);

/// The speed whose rate is exactly `rate`, if there is one.
std::optional<PlayerPlaybackSpeed> playbackSpeedWithRawValue(float rate);

} // namespace corvel
