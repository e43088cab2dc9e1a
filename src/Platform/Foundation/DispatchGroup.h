#pragma once

#include "Platform/Foundation/DispatchQueue.h"

namespace platform {

/// Counts outstanding work and says when none is left. Thread-safe.
class DispatchGroup : public Object {
public:
    void enter();
    void leave();

    /// Submits `block` to `queue` once the group is empty, which may be now. Blocks are submitted in the
    /// order they were registered.
    void notify(DispatchQueue& queue, Block block);

private:
    std::mutex mutex_;
    int count_ = 0;
    std::vector<std::pair<Ref<DispatchQueue>, Block>> waiting_;
};

} // namespace platform
