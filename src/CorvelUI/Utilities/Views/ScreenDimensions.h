#pragma once

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "Platform/UI/Application/UIScreen.h"

namespace corvel {

/// A screen's sizes at one moment, kept to tell later whether they have changed.
struct ScreenDimensions {
    explicit ScreenDimensions(const UIScreen& screen)
        : size(screen.bounds().size), fixedSize(screen.fixedCoordinateSpaceBounds().size) {}

    /// The way the device is held.
    CGSize size;
    /// With the device upright.
    CGSize fixedSize;

    bool operator==(const ScreenDimensions& other) const {
        return isApproximatelyEqual(size, other.size) && isApproximatelyEqual(fixedSize, other.fixedSize);
    }
};

inline ScreenDimensions dimensions(const UIScreen& screen) {
    return ScreenDimensions(screen);
}

} // namespace corvel
