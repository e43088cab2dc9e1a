#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/Value.h"

namespace platform {
class UIScreen;
}

namespace corvel {

/// What the device is and what it can do. Any thread may ask.
class SorvaneCapabilities {
public:
    enum class DeviceType { unknown = 0, phone = 1, tablet = 2, mediaPlayer = 3 };

    SorvaneCapabilities() = delete;

    // The first answer to each of these stands for the life of the process.
    static bool hasCellularDataCapability();
    static bool hasWAPICapability();
    static bool isInternalInstall();
    static bool hasWatchCompanionCapability();

    static DeviceType deviceType();

    /// The device's own answer, in whatever form it gives.
    static Value diskUsage();

    /// Allows explicit content in the device's restrictions.
    static void setRestrictedContentAllowed();
};

/// The size class of the device's main screen, from 1 to 9; 0 when it is not known.
int _sorvane_sizeClass(const UIScreen& screen);

} // namespace corvel
