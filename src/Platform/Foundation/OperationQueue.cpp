/*
 * Passes each operation to a dispatch queue that it creates under the given name.
 */
#include "Platform/Foundation/OperationQueue.h"

namespace platform {

OperationQueue::OperationQueue(std::string name) : queue_(make<DispatchQueue>(std::move(name))) {}

void OperationQueue::addOperation(Block operation) {
    queue_->async(std::move(operation));
}

} // namespace platform
