/*
 * Describes one output and finds its loudness by its kind: device routes use the shared system
 * volume, the others a field of their own.
 */
#include "Platform/Media/Playback/MPAVRoute.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/MPSystemVolume.h"

#include <algorithm>
#include <cmath>

namespace platform {

void MPAVRoute::setOutput(Kind kind, std::string name) {
    kind_ = kind;
    name_ = std::move(name);
    // Posted last, so that observers read the new kind and name.
    NotificationCenter::defaultCenter().post(MPAVRouteDidChangeNotification, this);
}

float MPAVRoute::volume() const {
    return isDeviceRoute() ? MPSystemVolume::volume() : volume_;
}

void MPAVRoute::setVolume(float volume) {
    if (std::isnan(volume))
        return;
    if (isDeviceRoute()) {
        // The system volume does its own limiting and posts its own notification.
        MPSystemVolume::setVolume(volume);
        return;
    }
    if (std::exchange(volume_, std::clamp(volume, 0.0f, 1.0f)) != volume_)
        NotificationCenter::defaultCenter().post(MPAVRouteDidChangeNotification, this);
}

} // namespace platform
