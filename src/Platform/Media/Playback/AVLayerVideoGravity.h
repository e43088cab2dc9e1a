#pragma once

namespace platform {

/// How a video fills the bounds that it is given.
enum class AVLayerVideoGravity {
    /// Stretched to them.
    resize,
    /// Whole and in proportion, with bars where it falls short.
    resizeAspect,
    /// In proportion, and cropped where it is too large.
    resizeAspectFill,
};

} // namespace platform
