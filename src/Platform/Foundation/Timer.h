#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"

namespace platform {

/// Runs `block` on the main thread after `delay`, unless the token ends first.
Subscription scheduleTimer(TimeInterval delay, Block block);

/// Runs `block` on the main thread every `interval` until the token ends. Missed turns are skipped.
Subscription scheduleRepeatingTimer(TimeInterval interval, Block block);

} // namespace platform
