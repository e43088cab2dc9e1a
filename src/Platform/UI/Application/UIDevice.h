#pragma once

#include "Platform/Graphics/DeviceProfile.h"

namespace platform {

/// Posted on the main thread, by no sender, after the device has been turned.
inline constexpr std::string_view UIDeviceOrientationDidChangeNotification =
    "UIDeviceOrientationDidChangeNotification";

/// How the device is held. Face up, face down and unknown say nothing about how a screen should stand.
enum class UIDeviceOrientation {
    unknown = 0,
    portrait = 1,
    portraitUpsideDown = 2,
    landscapeLeft = 3,
    landscapeRight = 4,
    faceUp = 5,
    faceDown = 6,
};

constexpr bool UIDeviceOrientationIsLandscape(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientation::landscapeLeft ||
           orientation == UIDeviceOrientation::landscapeRight;
}

constexpr bool UIDeviceOrientationIsValidInterfaceOrientation(UIDeviceOrientation orientation) {
    return orientation >= UIDeviceOrientation::portrait && orientation <= UIDeviceOrientation::landscapeRight;
}

/// The device, as the current `DeviceProfile` describes it. Main thread only.
class UIDevice {
public:
    static UIDevice& current() {
        static UIDevice device;
        return device;
    }

    UIUserInterfaceIdiom userInterfaceIdiom() const { return DeviceProfile::current()->idiom; }

    /// Until it is first turned, held as the profile's screen stands. A device that is turned, by a person
    /// or a test, says so here.
    UIDeviceOrientation orientation() const {
        return orientation_.value_or(DeviceProfile::current()->isLandscape
                                         ? UIDeviceOrientation::landscapeLeft
                                         : UIDeviceOrientation::portrait);
    }
    void setOrientation(UIDeviceOrientation orientation);

    /// Keeps an unturned device as it is held now, before the interface turns on its own: the screen then
    /// stands otherwise, yet nobody turned the device.
    void _holdAsItIs() {
        if (!orientation_)
            orientation_ = orientation();
    }
    /// Lets the device stand as the profile's screen stands, once something turned the screen itself.
    void _standAsTheScreen() { orientation_.reset(); }

private:
    std::optional<UIDeviceOrientation> orientation_;
};

inline bool UIAccessibilityIsReduceTransparencyEnabled() {
    return DeviceProfile::current()->reducesTransparency;
}

} // namespace platform
