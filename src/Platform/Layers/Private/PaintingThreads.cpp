#include "Platform/Layers/Private/PaintingThreads.h"

#include "Platform/Foundation/NeverDestroyed.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A thread that sleeps takes some tens of microseconds to wake, and the bands of a frame mostly arrive at a
// blur within about as long of each other. Waiting awake for longer would only take a core from other work.
constexpr std::chrono::microseconds longestWaitAwake{100};

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

/// Waits until `value` is no longer `old`: first awake, for about as long as a sleeping thread takes to
/// wake, and then asleep, to be woken by a notification on `value`.
void waitWhileEqual(const std::atomic<unsigned>& value, unsigned old) {
    // Reading the clock costs more than a look at the value, so it is read once every few looks.
    constexpr int looksBetweenClocks = 64;
    const auto giveUp = std::chrono::steady_clock::now() + longestWaitAwake;
    while (value.load(std::memory_order_acquire) == old) {
        for (int look = 0; look < looksBetweenClocks; ++look) {
            if (value.load(std::memory_order_acquire) != old)
                return;
            pause();
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            while (value.load(std::memory_order_acquire) == old)
                value.wait(old, std::memory_order_acquire);
            return;
        }
    }
}

} // namespace

void PaintingBarrier::arriveAndWait(const std::function<void()>& step) {
    const unsigned passed = passed_.load(std::memory_order_acquire);
    if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == count_) {
        step();
        arrived_.store(0, std::memory_order_relaxed);
        passed_.store(passed + 1, std::memory_order_release);
        passed_.notify_all();
        return;
    }
    waitWhileEqual(passed_, passed);
}

/// Each thread waits for a job of its own, so that a run wakes only the threads it needs.
struct PaintingThreads::State {
    struct Worker {
        /// The number of the last run that has a job for this thread.
        std::atomic<unsigned> run = 0;
    };

    /// One for each thread but the main thread's, made before the thread and kept as long as it runs.
    std::vector<std::unique_ptr<Worker>> workers;
    /// Set before a run's workers are told of it, and kept until they have all ended.
    const std::function<void(int)>* job = nullptr;
    unsigned run = 0;
    /// The jobs of the run that have not ended.
    std::atomic<unsigned> running = 0;

    void work(Worker& worker, int index) {
        unsigned done = 0;
        while (true) {
            // Between frames there is no telling how long the wait is, so the thread sleeps.
            worker.run.wait(done, std::memory_order_acquire);
            done = worker.run.load(std::memory_order_acquire);
            (*job)(index);
            if (running.fetch_sub(1, std::memory_order_acq_rel) == 1)
                running.notify_one();
        }
    }
};

PaintingThreads& PaintingThreads::shared() {
    static NeverDestroyed<PaintingThreads> threads;
    return *threads;
}

void PaintingThreads::run(int count, const std::function<void(int)>& job) {
    if (count <= 1) {
        if (count == 1)
            job(0);
        return;
    }
    if (!state_)
        state_ = new State; // Kept for the life of the process, as its threads are.
    State& state = *state_;
    ++sharedRuns_;
    while (static_cast<int>(state.workers.size()) < count - 1) {
        State::Worker& worker = *state.workers.emplace_back(std::make_unique<State::Worker>());
        std::thread(&State::work, &state, std::ref(worker), static_cast<int>(state.workers.size())).detach();
    }
    state.job = &job;
    ++state.run;
    state.running.store(static_cast<unsigned>(count - 1), std::memory_order_relaxed);
    for (int index = 1; index < count; ++index) {
        State::Worker& worker = *state.workers[static_cast<size_t>(index - 1)];
        worker.run.store(state.run, std::memory_order_release);
        worker.run.notify_one();
    }
    job(0);
    for (unsigned left = state.running.load(std::memory_order_acquire); left != 0;
         left = state.running.load(std::memory_order_acquire))
        waitWhileEqual(state.running, left);
}

} // namespace platform
