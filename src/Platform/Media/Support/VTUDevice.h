#pragma once

namespace platform {

/// The rating at which views may draw as backdrop overlays.
inline constexpr int VTUGraphicsQualityFull = 1000;

/// The compositor is the same on every device, and leaves no effect out.
constexpr int VTUDeviceGetGraphicsQuality() {
    return VTUGraphicsQualityFull;
}

} // namespace platform
