#pragma once

#include "Platform/Graphics/DeviceProfile.h"

namespace platform {

/// The device, as the current `DeviceProfile` describes it.
class UIDevice {
public:
    static UIDevice& current() {
        static UIDevice device;
        return device;
    }

    UIUserInterfaceIdiom userInterfaceIdiom() const { return DeviceProfile::current()->idiom; }
};

inline bool UIAccessibilityIsReduceTransparencyEnabled() {
    return DeviceProfile::current()->reducesTransparency;
}

} // namespace platform
