#include "Platform/Foundation/DispatchGroup.h"

#include "Platform/Foundation/Log.h"

namespace platform {

void DispatchGroup::enter() {
    const std::lock_guard lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    const std::lock_guard lock(mutex_);
    if (count_ == 0)
        fatalError("A dispatch group was left more often than it was entered");
    if (--count_ > 0)
        return;
    for (auto& [queue, block] : std::exchange(waiting_, {}))
        queue->async(std::move(block));
}

void DispatchGroup::notify(DispatchQueue& queue, Block block) {
    const std::lock_guard lock(mutex_);
    if (count_ == 0)
        queue.async(std::move(block));
    else
        waiting_.emplace_back(retained(&queue), std::move(block));
}

} // namespace platform
