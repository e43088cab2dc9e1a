#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace platform {

/// A few threads kept for painting the parts of one frame at once. Main thread only.
class PaintingThreads {
public:
    static PaintingThreads& shared();

    /// Runs `job(0)` to `job(count - 1)` at once, the first on this thread, and returns when all have ended.
    /// The jobs may wait for each other: each has a thread of its own.
    void run(int count, const std::function<void(int)>& job);

    /// How many runs have shared their jobs among threads: for tests, as the pixels are the same either way.
    uint64_t sharedRuns() const { return sharedRuns_; }

private:
    struct State;
    State* state_ = nullptr;
    uint64_t sharedRuns_ = 0;
};

/// Makes threads wait for each other, then lets them all go on once `step` has run on the last to arrive.
/// Threads that wait are running the same frame's painting, so each waits first without sleeping: waking a
/// thread that sleeps takes longer than most waits last.
class PaintingBarrier {
public:
    explicit PaintingBarrier(int count) : count_(static_cast<unsigned>(count)) {}

    void arriveAndWait(const std::function<void()>& step);

private:
    const unsigned count_;
    std::atomic<unsigned> arrived_ = 0;
    /// How many times all have arrived.
    std::atomic<unsigned> passed_ = 0;
};

} // namespace platform
