#pragma once

#include "Platform/Foundation/OptionSet.h"
#include "Platform/Layers/Timing.h"

#include <optional>

namespace platform {

/// Every animation begins from what is on screen, so there is no option for that.
enum class UIViewAnimationOptions : unsigned {
    none = 0,
    /// Without it, views ignore new touches while they animate.
    allowUserInteraction = 1 << 1,
    /// Keeps its own timing inside another animation.
    overrideInheritedDuration = 1 << 5,
};
PLATFORM_OPTION_SET(UIViewAnimationOptions);

struct AnimationTiming {
    /// With a spring, 0 is the spring's own duration.
    TimeInterval duration = 0;
    TimeInterval delay = 0;
    UIViewAnimationOptions options = UIViewAnimationOptions::none;
    CAMediaTimingFunction curve = CAMediaTimingFunction::easeInEaseOut();
    /// Takes the place of the curve.
    std::optional<Spring> spring;
};

} // namespace platform
