#pragma once

#include "Platform/Graphics/DeviceProfile.h"

namespace platform {

/// The device's one screen, as the current `DeviceProfile` describes it. Any thread may read it.
class UIScreen {
public:
    static UIScreen& main() {
        static UIScreen screen;
        return screen;
    }

    CGFloat scale() const { return DeviceProfile::current()->screenScale; }
};

} // namespace platform
