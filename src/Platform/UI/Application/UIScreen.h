#pragma once

#include "Platform/UI/Views/UITraitCollection.h"

namespace platform {

/// The device's one screen, as the current `DeviceProfile` describes it. Any thread may read it.
class UIScreen {
public:
    static UIScreen& main() {
        static UIScreen screen;
        return screen;
    }

    CGFloat scale() const { return DeviceProfile::current()->screenScale; }

    /// The way the device is held.
    CGRect bounds() const { return {{}, DeviceProfile::current()->orientedScreenSize()}; }

    /// With the device upright.
    CGRect fixedCoordinateSpaceBounds() const { return {{}, DeviceProfile::current()->screenSize}; }

    UITraitCollection traitCollection() const { return UITraitCollection::forWindowOfSize(bounds().size); }
};

} // namespace platform
