#pragma once

#include "Platform/Foundation/OptionSet.h"

namespace platform {

/// What the person is doing with a video's overlay, for as long as they do it.
enum class MPVideoOverlayUserEventType : unsigned {
    scrubbing = 1 << 0,
    adjustingVolume = 1 << 1,
    pickingRoute = 1 << 2,
    pickingAlternateTracks = 1 << 3,
};
PLATFORM_OPTION_SET(MPVideoOverlayUserEventType);

} // namespace platform
