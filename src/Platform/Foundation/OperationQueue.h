#pragma once

#include "Platform/Foundation/DispatchQueue.h"

namespace platform {

/// Background work, one operation at a time. Releasing the queue does not wait for its operations: those
/// already added still run. Thread-safe.
class OperationQueue : public Object {
public:
    explicit OperationQueue(std::string name);

    void addOperation(Block operation);

private:
    const Ref<DispatchQueue> queue_;
};

} // namespace platform
