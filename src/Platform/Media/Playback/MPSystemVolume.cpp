/*
 * Holds the one volume of the process in a static variable and announces only real changes.
 */
#include "Platform/Media/Playback/MPSystemVolume.h"

#include "Platform/Foundation/NotificationCenter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float& storedVolume() {
    static float volume = 0.75f;
    return volume;
}

} // namespace

float MPSystemVolume::volume() {
    return storedVolume();
}

void MPSystemVolume::setVolume(float volume) {
    // Needed because `std::clamp` would let a NaN through.
    if (std::isnan(volume))
        return;
    // Limited before the comparison, so setting 1.4 at full volume posts nothing.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (std::exchange(storedVolume(), volume) != volume)
        NotificationCenter::defaultCenter().post(MPSystemVolumeDidChangeNotification);
}

} // namespace platform
