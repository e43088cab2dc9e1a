#include "Platform/Foundation/DispatchQueue.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Timer.h"

#include <condition_variable>
#include <future>
#include <map>
#include <thread>

namespace platform {
namespace {

// Keeps one busy concurrent queue from taking a thread for each of its blocks.
constexpr int concurrentQueueWidth = 4;

/// Grows whenever no thread is free, so that blocks that wait for each other never starve.
class ThreadPool {
public:
    static ThreadPool& shared() {
        static NeverDestroyed<ThreadPool> pool;
        return *pool;
    }

    void run(Block job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idleCount_)
            std::thread(&ThreadPool::work, this).detach();
        else
            hasJob_.notify_one();
    }

private:
    void work() {
        while (true) {
            takeJob()();
            // Only now has the job let go of everything it held.
            RunLoop::main().backgroundWorkDidEnd();
        }
    }

    Block takeJob() {
        std::unique_lock lock(mutex_);
        ++idleCount_;
        hasJob_.wait(lock, [this] { return !jobs_.empty(); });
        --idleCount_;
        Block job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable hasJob_;
    std::deque<Block> jobs_;
    size_t idleCount_ = 0;
};

/// Holds the blocks due later on queues other than the main one, and hands each to its queue when its time
/// comes: from a thread of its own while the clock follows real time, and from the stepping thread as a
/// stopped clock is stepped. The main run loop plays no part, so a blocked main thread delays none of them.
class QueueTimers {
public:
    static QueueTimers& shared() {
        static NeverDestroyed<QueueTimers> timers;
        return *timers;
    }

    void schedule(TimeInterval time, Ref<DispatchQueue> queue, Block block) {
        // The time is read under the lock: a step on another thread either is seen here or finds the block
        // among the pending ones, and so cannot pass it by.
        std::unique_lock lock(mutex_);
        if (time <= Clock::now()) {
            lock.unlock();
            return queue->async(std::move(block));
        }
        pending_.emplace(time, Entry{std::move(queue), std::move(block)});
        RunLoop::main().delayedBackgroundWorkDidBegin(time);
        if (!hasThread_) {
            hasThread_ = true;
            Clock::setStepHandler([] { shared().handOverDueBlocks(); });
            std::thread(&QueueTimers::watch, this).detach();
        }
        changed_.notify_all();
    }

private:
    struct Entry {
        Ref<DispatchQueue> queue;
        Block block;
    };

    void handOverDueBlocks() {
        std::vector<std::pair<TimeInterval, Entry>> due;
        {
            const std::lock_guard lock(mutex_);
            const TimeInterval now = Clock::now();
            while (!pending_.empty() && pending_.begin()->first <= now) {
                auto node = pending_.extract(pending_.begin());
                due.emplace_back(node.key(), std::move(node.mapped()));
            }
        }
        // Queued before it stops being counted as delayed, so a stepped run never sees it as neither.
        for (auto& [time, entry] : due) {
            entry.queue->async(std::move(entry.block));
            RunLoop::main().delayedBackgroundWorkDidEnd(time);
        }
    }

    /// Sleeps until the earliest block is due by real time. A stopped clock moves only by steps, which hand
    /// the blocks over themselves.
    void watch() {
        while (true) {
            {
                std::unique_lock lock(mutex_);
                if (pending_.empty() || Clock::isStopped())
                    changed_.wait(lock);
                else if (const TimeInterval wait = pending_.begin()->first - Clock::now(); wait > 0)
                    changed_.wait_for(lock, std::chrono::duration<TimeInterval>(wait));
            }
            handOverDueBlocks();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<TimeInterval, Entry> pending_;
    bool hasThread_ = false;
};

} // namespace

DispatchQueue::DispatchQueue(std::string label, Kind kind) : label_(std::move(label)), kind_(kind) {}

DispatchQueue& DispatchQueue::main() {
    static NeverDestroyed<Ref<DispatchQueue>> queue(make<DispatchQueue>("main"));
    return **queue;
}

DispatchQueue& DispatchQueue::global() {
    static NeverDestroyed<Ref<DispatchQueue>> queue(make<DispatchQueue>("global", Kind::concurrent));
    return **queue;
}

bool DispatchQueue::isMain() const {
    return this == &main();
}

void DispatchQueue::async(Block block, Flags flags) {
    if (isMain())
        return RunLoop::main().post(std::move(block));

    RunLoop::main().backgroundWorkDidBegin();
    Block job = [self = retained(this), block = std::move(block)]() mutable {
        std::exchange(block, nullptr)();
        self->itemDidFinish();
    };
    enqueue([job = std::move(job)]() mutable { ThreadPool::shared().run(std::move(job)); }, flags);
}

void DispatchQueue::sync(const Block& block, Flags flags) {
    const auto signal = std::make_shared<std::promise<void>>();
    const std::future<void> signalled = signal->get_future();
    if (isMain()) {
        if (isMainThread())
            fatalError("The main thread cannot wait for the main queue");
        async([&block, signal] {
            block();
            signal->set_value();
        });
        signalled.wait();
    } else {
        enqueue([signal] { signal->set_value(); }, flags);
        signalled.wait();
        block();
        itemDidFinish();
    }
}

void DispatchQueue::asyncAfter(TimeInterval delay, Block block) {
    if (isMain())
        return scheduleTimer(delay, std::move(block)).detach();
    QueueTimers::shared().schedule(Clock::now() + delay, retained(this), std::move(block));
}

void DispatchQueue::enqueue(Block start, Flags flags) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(start), kind_ == Kind::serial || flags == Flags::barrier});
    startReadyItems();
}

void DispatchQueue::itemDidFinish() {
    const std::lock_guard lock(mutex_);
    --runningCount_;
    isRunningAlone_ = false;
    startReadyItems();
}

void DispatchQueue::startReadyItems() {
    while (!waiting_.empty() && !isRunningAlone_) {
        Item& next = waiting_.front();
        if (runningCount_ >= (next.runsAlone ? 1 : concurrentQueueWidth))
            return;
        ++runningCount_;
        isRunningAlone_ = next.runsAlone;
        next.start();
        waiting_.pop_front();
    }
}

} // namespace platform
