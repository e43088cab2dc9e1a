#pragma once

#include "Platform/Layers/Private/Scene.h"

namespace platform {

/// The rectangles, which do not overlap, in which `scene` looks different from `previous`. Also hands each
/// node the cache of its predecessor, less what the changes have spoiled.
std::vector<CGRect> findDamage(const Scene& previous, Scene& scene);

} // namespace platform
