#pragma once

#include <cstdint>

namespace corvel {

/// What the host does when the screens ask, for a configuration.
enum class PerformableContextActions : std::uint8_t { share = 0, sleep = 1, presentPodcast = 2 };

} // namespace corvel
