#pragma once

#include "Platform/Foundation/OptionSet.h"
#include "Platform/UI/Application/UIDevice.h"

#include <numbers>

namespace platform {

/// How the interface stands on the screen. A device turned to its left shows the interface turned to its
/// right, so that the interface stays upright for the person holding it.
enum class UIInterfaceOrientation {
    unknown = 0,
    portrait = 1,
    portraitUpsideDown = 2,
    landscapeRight = 3,
    landscapeLeft = 4,
};

/// A set of interface orientations; each is the bit of its number.
enum class UIInterfaceOrientationMask : unsigned {
    portrait = 1 << 1,
    portraitUpsideDown = 1 << 2,
    landscapeRight = 1 << 3,
    landscapeLeft = 1 << 4,
    landscape = landscapeLeft | landscapeRight,
    all = portrait | portraitUpsideDown | landscape,
    allButUpsideDown = portrait | landscape,
};
PLATFORM_OPTION_SET(UIInterfaceOrientationMask);

constexpr UIInterfaceOrientationMask maskOf(UIInterfaceOrientation orientation) {
    return static_cast<UIInterfaceOrientationMask>(1u << static_cast<unsigned>(orientation));
}

constexpr bool UIInterfaceOrientationIsLandscape(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientation::landscapeLeft ||
           orientation == UIInterfaceOrientation::landscapeRight;
}

/// The interface orientation that keeps the interface upright on a device held so; unknown for face up,
/// face down and unknown.
constexpr UIInterfaceOrientation interfaceOrientationFor(UIDeviceOrientation orientation) {
    switch (orientation) {
    case UIDeviceOrientation::portrait:
        return UIInterfaceOrientation::portrait;
    case UIDeviceOrientation::portraitUpsideDown:
        return UIInterfaceOrientation::portraitUpsideDown;
    case UIDeviceOrientation::landscapeLeft:
        return UIInterfaceOrientation::landscapeRight;
    case UIDeviceOrientation::landscapeRight:
        return UIInterfaceOrientation::landscapeLeft;
    default:
        return UIInterfaceOrientation::unknown;
    }
}

/// How far the interface stands turned, clockwise on the screen, from the device's upright.
constexpr double rotationAngleOf(UIInterfaceOrientation orientation) {
    switch (orientation) {
    case UIInterfaceOrientation::landscapeRight:
        return std::numbers::pi / 2;
    case UIInterfaceOrientation::landscapeLeft:
        return -std::numbers::pi / 2;
    case UIInterfaceOrientation::portraitUpsideDown:
        return std::numbers::pi;
    default:
        return 0;
    }
}

/// The turn that keeps a view laid out for `from` looking as it did once the interface stands in `to`,
/// between -π and π.
constexpr double carriedRotation(UIInterfaceOrientation from, UIInterfaceOrientation to) {
    double angle = rotationAngleOf(from) - rotationAngleOf(to);
    if (angle > std::numbers::pi)
        angle -= 2 * std::numbers::pi;
    if (angle <= -std::numbers::pi)
        angle += 2 * std::numbers::pi;
    return angle;
}

} // namespace platform
