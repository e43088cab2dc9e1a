#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Graphics/UIFont.h"
#include "Platform/Graphics/UIImage.h"

namespace platform {

/// Makes the images of transport buttons.
class VTUTransportButton {
public:
    VTUTransportButton() = delete;

    /// `baseImage` with the interval's whole seconds, unsigned, in its middle. It is tinted as the base is.
    static Ref<UIImage> skipIntervalImageForInterval(TimeInterval interval, const UIImage& baseImage,
                                                     const UIFont& font, CGFloat scale);
};

} // namespace platform
