#pragma once

#include "Platform/Foundation/DispatchQueue.h"

#include <atomic>

namespace platform {

/// Background work, one operation at a time, that can be called off. Releasing the queue neither waits for
/// its operations nor cancels them. Thread-safe.
class OperationQueue : public Object {
public:
    explicit OperationQueue(std::string name);

    void addOperation(Block operation);

    /// Drops the operations that have not begun.
    void cancelAllOperations();

private:
    const Ref<DispatchQueue> queue_;
    const std::shared_ptr<std::atomic<uint64_t>> generation_ = std::make_shared<std::atomic<uint64_t>>(0);
};

} // namespace platform
