#pragma once

#include "Platform/Foundation/Subscription.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// Handlers called in the order they were added. Thread-safe. A handler may add or remove handlers, or
/// destroy the list: one added during a call is not called by it, and one removed is skipped.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;

    Subscription add(Handler handler) {
        const auto entry = std::make_shared<Entry>(std::move(handler));
        const std::lock_guard lock(shared_->mutex);
        shared_->entries.push_back(entry);
        return Subscription([list = std::weak_ptr(shared_), weakEntry = std::weak_ptr(entry)] {
            // Held until after the lock is gone: releasing a handler can end other subscriptions.
            const auto removed = weakEntry.lock();
            if (!removed)
                return;
            removed->isRemoved = true;
            if (const auto shared = list.lock()) {
                const std::lock_guard lock(shared->mutex);
                std::erase(shared->entries, removed);
            }
        });
    }

    void operator()(Args... args) const {
        for (const auto& entry : snapshot()) {
            if (!entry->isRemoved)
                entry->handler(args...);
        }
    }

    bool empty() const {
        const std::lock_guard lock(shared_->mutex);
        return shared_->entries.empty();
    }

private:
    struct Entry {
        explicit Entry(Handler function) : handler(std::move(function)) {}
        Handler handler;
        std::atomic<bool> isRemoved = false;
    };
    struct Shared {
        std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    std::vector<std::shared_ptr<Entry>> snapshot() const {
        const std::lock_guard lock(shared_->mutex);
        return shared_->entries;
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace platform
