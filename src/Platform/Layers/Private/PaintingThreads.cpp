#include "Platform/Layers/Private/PaintingThreads.h"

#include "Platform/Foundation/NeverDestroyed.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

struct PaintingThreads::State {
    std::mutex mutex;
    std::condition_variable hasWork;
    std::condition_variable hasEnded;
    const std::function<void(int)>* job = nullptr;
    int count = 0;
    /// Counts the runs, so that a thread takes each job once.
    uint64_t run = 0;
    int running = 0;
    int threadCount = 0;

    /// Thread `index` runs job `index` of each run that has that many.
    void work(int index) {
        uint64_t done = 0;
        std::unique_lock lock(mutex);
        while (true) {
            hasWork.wait(lock, [&] { return run != done; });
            done = run;
            if (index >= count)
                continue;
            const std::function<void(int)>& taken = *job;
            lock.unlock();
            taken(index);
            lock.lock();
            if (--running == 0)
                hasEnded.notify_one();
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
    {
        const std::lock_guard lock(state.mutex);
        for (; state.threadCount < count - 1; ++state.threadCount)
            std::thread(&State::work, &state, state.threadCount + 1).detach();
        state.job = &job;
        state.count = count;
        state.running = count - 1;
        ++state.run;
    }
    state.hasWork.notify_all();
    job(0);
    std::unique_lock lock(state.mutex);
    state.hasEnded.wait(lock, [&] { return state.running == 0; });
}

} // namespace platform
