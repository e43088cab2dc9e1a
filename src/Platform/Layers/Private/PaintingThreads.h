#pragma once

#include <functional>

namespace platform {

/// A few threads kept for painting the parts of one frame at once. Main thread only.
class PaintingThreads {
public:
    static PaintingThreads& shared();

    /// Runs `job(0)` to `job(count - 1)` at once, the first on this thread, and returns when all have ended.
    /// The jobs may wait for each other: each has a thread of its own.
    void run(int count, const std::function<void(int)>& job);

private:
    struct State;
    State* state_ = nullptr;
};

} // namespace platform
