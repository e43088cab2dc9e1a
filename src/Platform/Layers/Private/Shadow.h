#pragma once

#include "Platform/Layers/Private/Scene.h"

namespace platform {

/// Draws the node's shadow in its layer's coordinates. The blurred bitmap is made again only when its shape,
/// colour or radius changes.
void paintShadow(CGContext& context, const SceneNode& node, CGFloat alpha);

} // namespace platform
