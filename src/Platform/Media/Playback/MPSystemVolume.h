#pragma once

#include "Platform/Foundation/Object.h"

namespace platform {

/// Posted on the main thread, after the volume has changed.
inline constexpr char MPSystemVolumeDidChangeNotification[] = "MPSystemVolumeDidChangeNotification";

/// The loudness of everything the device plays, from 0 to 1. There is one for the process, and it starts at
/// three quarters. Main thread only.
class MPSystemVolume {
public:
    MPSystemVolume() = delete;

    static float volume();
    /// Limited to 0…1; a value that is not a number changes nothing.
    static void setVolume(float volume);
};

} // namespace platform
