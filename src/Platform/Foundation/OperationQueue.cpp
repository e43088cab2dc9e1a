#include "Platform/Foundation/OperationQueue.h"

namespace platform {

OperationQueue::OperationQueue(std::string name) : queue_(make<DispatchQueue>(std::move(name))) {}

void OperationQueue::addOperation(Block operation) {
    queue_->async([current = generation_, added = generation_->load(), operation = std::move(operation)] {
        if (*current == added)
            operation();
    });
}

void OperationQueue::cancelAllOperations() {
    ++*generation_;
}

} // namespace platform
