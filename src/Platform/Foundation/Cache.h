/*
 * Keeps entries in a list ordered by use, and finds them through a hash index of iterators into
 * that list. Each entry points back at its key in the index, so `drop` can unlink both sides, and
 * `trim` drops from the old end until the limits hold. Methods that remove entries move them to a
 * local list declared before the lock, which is therefore destroyed after the lock is released.
 */
#pragma once

#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace platform {

/// 0 means no limit.
struct CacheLimits {
    size_t count = 0;
    size_t totalCost = 0;
};

/// A thread-safe map that drops its least recently used entries to stay within its limits. Values are
/// destroyed outside its lock.
template <class Key, class Value, class Hash = std::hash<Key>>
class Cache {
public:
    explicit Cache(CacheLimits limits = {}) : limits_(limits) {}

    std::optional<Value> find(const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto found = index_.find(key);
        if (found == index_.end())
            return std::nullopt;
        // Splicing relinks the node without moving the entry, so the iterator in the index stays
        // valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->value;
    }

    void insert(const Key& key, Value value, size_t cost = 0) {
        Entries dropped;
        const std::lock_guard lock(mutex_);
        // An existing entry is replaced whole, which takes its old cost off the total before the
        // new one is added.
        if (const auto found = index_.find(key); found != index_.end())
            drop(found->second, dropped);
        entries_.push_front({{}, std::move(value), cost});
        // An unordered_map keeps its keys at the same address even when it rehashes, so the entry
        // can hold a pointer.
        entries_.front().key = &index_.emplace(key, entries_.begin()).first->first;
        totalCost_ += cost;
        // A value that costs more than the whole limit goes too, after all older ones: with a
        // limit of 10, inserting a cost of 12 leaves the cache empty.
        trim(dropped);
    }

    void remove(const Key& key) {
        Entries dropped;
        const std::lock_guard lock(mutex_);
        if (const auto found = index_.find(key); found != index_.end())
            drop(found->second, dropped);
    }

    void removeAll() {
        Entries dropped;
        const std::lock_guard lock(mutex_);
        index_.clear();
        dropped.swap(entries_);
        totalCost_ = 0;
    }

    void setLimits(CacheLimits limits) {
        Entries dropped;
        const std::lock_guard lock(mutex_);
        limits_ = limits;
        trim(dropped);
    }

    size_t count() const {
        const std::lock_guard lock(mutex_);
        return entries_.size();
    }

private:
    struct Entry {
        const Key* key;
        Value value;
        size_t cost;
    };
    using Entries = std::list<Entry>;

    void drop(typename Entries::iterator entry, Entries& dropped) {
        totalCost_ -= entry->cost;
        // A key that is not equal to itself (it holds a NaN) cannot be looked up, only searched for.
        if (const auto found = index_.find(*entry->key); found != index_.end() && found->second == entry)
            index_.erase(found);
        else
            std::erase_if(index_, [&](const auto& pair) { return pair.second == entry; });
        dropped.splice(dropped.end(), entries_, entry);
    }

    void trim(Entries& dropped) {
        while ((limits_.count > 0 && entries_.size() > limits_.count) ||
               (limits_.totalCost > 0 && totalCost_ > limits_.totalCost))
            drop(std::prev(entries_.end()), dropped);
    }

    mutable std::mutex mutex_;
    CacheLimits limits_;
    Entries entries_; // Most recently used first.
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
    size_t totalCost_ = 0;
};

} // namespace platform
