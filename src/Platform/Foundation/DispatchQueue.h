#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"

#include <deque>
#include <mutex>

namespace platform {

/// Runs blocks in the order they were submitted: on the main thread for `main()`, otherwise on a shared
/// pool of threads. Thread-safe. A queue lives until its work is done.
class DispatchQueue : public Object {
public:
    enum class Kind { serial, concurrent };

    /// A barrier waits for the blocks before it and runs alone.
    enum class Flags { none, barrier };

    explicit DispatchQueue(std::string label, Kind kind = Kind::serial);

    static DispatchQueue& main();

    /// A concurrent queue for work that needs no order.
    static DispatchQueue& global();

    const std::string& label() const { return label_; }

    void async(Block block, Flags flags = Flags::none);

    /// Returns once `block` has run. Must not be called from the queue itself.
    void sync(const Block& block, Flags flags = Flags::none);

    void asyncAfter(TimeInterval delay, Block block);

private:
    struct Item {
        /// Sets the item going. Called with the lock held, when its turn has come.
        Block start;
        bool runsAlone;
    };

    bool isMain() const;
    void enqueue(Block start, Flags flags);
    void itemDidFinish();
    void startReadyItems();

    const std::string label_;
    const Kind kind_;

    std::mutex mutex_;
    std::deque<Item> waiting_;
    int runningCount_ = 0;
    bool isRunningAlone_ = false;
};

} // namespace platform
