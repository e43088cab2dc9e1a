#pragma once

#include "Platform/Foundation/RunLoop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace support {

/// Runs `work` on another thread and waits for it, leaving the main queue untouched meanwhile.
inline void onAnotherThread(const platform::Block& work) {
    std::thread(work).join();
}

/// Runs `work` in a copy of this process, which then ends. Answers the signal that killed it, or 0.
inline int inAnotherProcess(const platform::Block& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

/// Serves the main queue until `isDone`, for work that no queue knows of yet.
inline void runUntil(const std::function<bool()>& isDone) {
    while (platform::RunLoop::main().runUntilIdle(), !isDone())
        std::this_thread::yield();
}

} // namespace support
