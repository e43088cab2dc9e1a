#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Layers/CADisplayLink.h"

namespace corvel {

using DisplayLinkHandler = std::function<void(CADisplayLink&)>;

/// A link that calls `handler` on every frame, once the caller has added it to the run loop.
Ref<CADisplayLink> makeDisplayLink(DisplayLinkHandler handler);

/// Empty for a link that `makeDisplayLink` did not make.
DisplayLinkHandler displayLinkHandler(const CADisplayLink& link);

} // namespace corvel
