/*
 * Runs posted blocks and timers, and tracks background work so that a caller can wait until all is
 * quiet. Other threads add work under `mutex_`, while blocks run with it released and so can post,
 * schedule or cancel. `runReadyWork` makes one pass, `runUntilIdle` repeats it until nothing is
 * due, and `advance` moves the clock from one due time to the next.
 */
#include "Platform/Foundation/RunLoop.h"

#include <unistd.h>

#include <cmath>

namespace platform {
namespace {

// Steps add up with rounding errors; a timer this close to its time is due.
constexpr TimeInterval timerTolerance = 1e-9;

} // namespace

bool isMainThread() {
    // On Linux only the process's first thread has a thread id equal to the process id.
    static thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

RunLoop& RunLoop::main() {
    // Never deleted, so other threads can still post while the process exits.
    static RunLoop* const loop = new RunLoop;
    return *loop;
}

void RunLoop::post(Block block) {
    if (!block)
        return;
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(block));
    wake();
}

Subscription RunLoop::schedule(TimeInterval time, Block block) {
    const std::lock_guard lock(mutex_);
    // The count makes keys unique and runs timers of equal time in the order they were scheduled.
    // NaN would break the map's ordering, so it is taken as now.
    const TimerKey key{std::isnan(time) ? Clock::now() : time, timerCount_++};
    timers_.emplace(key, std::move(block));
    wake();
    return Subscription([this, key] {
        std::unique_lock lock(mutex_);
        const auto cancelled = timers_.extract(key);
        lock.unlock(); // Releasing the block can cancel other timers.
    });
}

bool RunLoop::runReadyWork() {
    std::unique_lock lock(mutex_);
    // Work added during this pass waits for the next, so a block that posts itself again cannot
    // hold the loop here.
    const size_t postedCount = posted_.size();
    const uint64_t timerCount = timerCount_;
    lock.unlock();

    for (size_t i = 0; i < postedCount; ++i) {
        if (const Block block = takePosted())
            block();
    }
    bool ranTimer = false;
    const TimeInterval now = Clock::now();
    while (const Block block = takeDueTimer(now, timerCount)) {
        block();
        ranTimer = true;
    }
    return postedCount > 0 || ranTimer;
}

Block RunLoop::takePosted() {
    const std::lock_guard lock(mutex_);
    if (posted_.empty())
        return nullptr;
    Block block = std::move(posted_.front());
    posted_.pop_front();
    return block;
}

Block RunLoop::takeDueTimer(TimeInterval now, uint64_t scheduledBefore) {
    const std::lock_guard lock(mutex_);
    // Ordered by time, so the first timer that is not due ends the search. Due timers added during
    // the pass are stepped over.
    for (auto it = timers_.begin(); it != timers_.end() && it->first.first <= now + timerTolerance; ++it) {
        if (it->first.second < scheduledBefore)
            return std::move(timers_.extract(it).mapped());
    }
    return nullptr;
}

std::optional<TimeInterval> RunLoop::nextWorkTime() const {
    const std::lock_guard lock(mutex_);
    if (!posted_.empty())
        return Clock::now();
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first.first);
}

std::optional<TimeInterval> RunLoop::nextStepTime() const {
    // Takes the same mutex, so it must be called before the lock below.
    std::optional<TimeInterval> next = nextWorkTime();
    const std::lock_guard lock(mutex_);
    if (!delayedBackgroundWork_.empty() && (!next || *delayedBackgroundWork_.begin() < *next))
        next = *delayedBackgroundWork_.begin();
    return next;
}

void RunLoop::runUntilIdle() {
    while (true) {
        while (runReadyWork()) {
        }
        std::unique_lock lock(mutex_);
        // A posted block ends the wait early, since background work may depend on its being run.
        changed_.wait(lock, [this] { return backgroundWork_ == 0 || !posted_.empty(); });
        const bool hasDueTimer = !timers_.empty() && timers_.begin()->first.first <= Clock::now();
        if (posted_.empty() && !hasDueTimer)
            return;
    }
}

void RunLoop::advance(TimeInterval interval) {
    const TimeInterval end = Clock::now() + interval;
    runUntilIdle();
    // Stepping lets each timer see its own time: with timers 0.3 and 0.6 ahead, advancing by 1
    // stops at both before the end. Work due exactly at `end` is left to the last run.
    for (auto next = nextStepTime(); next && *next < end; next = nextStepTime()) {
        Clock::stepTo(*next);
        runUntilIdle();
    }
    Clock::stepTo(end);
    runUntilIdle();
}

void RunLoop::delayedBackgroundWorkDidBegin(TimeInterval time) {
    const std::lock_guard lock(mutex_);
    delayedBackgroundWork_.insert(time);
}

void RunLoop::delayedBackgroundWorkDidEnd(TimeInterval time) {
    const std::lock_guard lock(mutex_);
    if (const auto it = delayedBackgroundWork_.find(time); it != delayedBackgroundWork_.end())
        delayedBackgroundWork_.erase(it);
}

void RunLoop::setWakeHandler(Block handler) {
    const std::lock_guard lock(mutex_);
    wakeHandler_ = std::move(handler);
}

void RunLoop::backgroundWorkDidBegin() {
    const std::lock_guard lock(mutex_);
    ++backgroundWork_;
}

void RunLoop::backgroundWorkDidEnd() {
    const std::lock_guard lock(mutex_);
    if (--backgroundWork_ == 0)
        changed_.notify_all();
}

// Called with `mutex_` held, so the wake handler must not call back into the loop. Posts from the
// main thread do not invoke it.
void RunLoop::wake() {
    changed_.notify_all();
    if (wakeHandler_ && !isMainThread())
        wakeHandler_();
}

} // namespace platform
