#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/DispatchQueue.h"

namespace corvel {

// The one place that decides between running work at once and queueing it. Any thread may call these.

/// On the main thread, runs `block` before returning; elsewhere, queues it and does not wait.
void dispatch_to_main_queue(Block block);

/// Returns once `block` has run on the main thread, which may be the caller's.
void dispatch_sync_main_queue(const Block& block);

/// Never runs `block` before returning, even with no delay.
void dispatch_after(TimeInterval delay, DispatchQueue& queue, Block block);
void dispatch_after_main_queue(TimeInterval delay, Block block);

} // namespace corvel
