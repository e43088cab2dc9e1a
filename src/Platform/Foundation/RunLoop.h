#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace platform {

bool isMainThread();

/// The main thread's work: posted blocks and timed ones. Any thread may add work; only the main thread runs
/// it. The loop itself belongs to the device, which calls `runReadyWork` once in every turn.
class RunLoop {
public:
    static RunLoop& main();

    void post(Block block);

    /// Runs `block` once the clock has reached `time`, unless the token ends first.
    Subscription schedule(TimeInterval time, Block block);

    /// Runs what is ready now. Work that it adds waits for the next call. Answers whether anything ran.
    bool runReadyWork();

    /// When there will next be work to run, if ever.
    std::optional<TimeInterval> nextWorkTime() const;

    /// Runs until neither the main thread nor any queue has work that is ready.
    void runUntilIdle();

    /// Steps the stopped clock by `interval`, running everything that falls due at its own time.
    void advance(TimeInterval interval);

    /// Lets a device that blocks elsewhere hear of new work. Called on the thread that adds it.
    void setWakeHandler(Block handler);

    /// Counts a block that is queued or running off the main thread, for `runUntilIdle`.
    void backgroundWorkDidBegin();
    void backgroundWorkDidEnd();

    /// Counts a block that a queue other than the main one keeps until `time`, so that `advance` also stops
    /// the clock there, and a stepped run hands it over at its own time whatever else is due later.
    void delayedBackgroundWorkDidBegin(TimeInterval time);
    void delayedBackgroundWorkDidEnd(TimeInterval time);

private:
    using TimerKey = std::pair<TimeInterval, uint64_t>;

    RunLoop() = default;
    Block takePosted();
    Block takeDueTimer(TimeInterval now, uint64_t scheduledBefore);
    /// The earlier of `nextWorkTime` and the first delayed background block.
    std::optional<TimeInterval> nextStepTime() const;
    void wake();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Block> posted_;
    std::map<TimerKey, Block> timers_;
    uint64_t timerCount_ = 0;
    long backgroundWork_ = 0;
    std::multiset<TimeInterval> delayedBackgroundWork_;
    Block wakeHandler_;
};

} // namespace platform
