#pragma once

#include "Platform/Layers/Private/Scene.h"

namespace platform {

/// Where the node's shadow picture is drawn, in its layer's coordinates, made first if it is due; empty for
/// no shadow.
CGRect preparedShadowRect(const SceneNode& node);

/// Draws the node's shadow in its layer's coordinates. The blurred bitmap is made again only when its shape,
/// colour or radius changes.
void paintShadow(CGContext& context, const SceneNode& node, CGFloat alpha);

} // namespace platform
