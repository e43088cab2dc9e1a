#include "CorvelUI/Utilities/Dispatch/Dispatch.h"

#include "Platform/Foundation/RunLoop.h"

namespace corvel {

void dispatch_to_main_queue(Block block) {
    if (isMainThread())
        block();
    else
        DispatchQueue::main().async(std::move(block));
}

void dispatch_sync_main_queue(const Block& block) {
    if (isMainThread())
        block();
    else
        DispatchQueue::main().sync(block);
}

void dispatch_after(TimeInterval delay, DispatchQueue& queue, Block block) {
    queue.asyncAfter(delay, std::move(block));
}

void dispatch_after_main_queue(TimeInterval delay, Block block) {
    dispatch_after(delay, DispatchQueue::main(), std::move(block));
}

} // namespace corvel
