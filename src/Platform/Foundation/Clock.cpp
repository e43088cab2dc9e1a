/*
 * Reads the system's clocks until `stop`, and `steppedTime` from then on. Steps can only raise
 * that value, and calendar dates add an offset fixed at the stop. The state is atomic, so that
 * other threads can read it during a step.
 */
#include "Platform/Foundation/Clock.h"

#include "Platform/Foundation/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace platform {
namespace {

// Ahead of any real time that can pass before the clock is stopped, so that it never runs backward.
constexpr TimeInterval firstSteppedTime = 1024;

constinit std::atomic<bool> stopped = false;
constinit std::atomic<TimeInterval> steppedTime = firstSteppedTime;
constinit std::atomic<TimeInterval> calendarOffset = 0;
constinit std::atomic<void (*)()> stepHandler = nullptr;

TimeInterval seconds(auto duration) {
    return std::chrono::duration<TimeInterval>(duration).count();
}

} // namespace

Date Date::now() {
    return {stopped ? steppedTime + calendarOffset
                    : seconds(std::chrono::system_clock::now().time_since_epoch())};
}

TimeInterval Clock::now() {
    static const auto start = std::chrono::steady_clock::now();
    return stopped ? steppedTime.load() : seconds(std::chrono::steady_clock::now() - start);
}

void Clock::stop(Date date) {
    steppedTime = std::max(steppedTime.load(), now());
    // Stopping at 1024 with a calendar time of 5000 gives an offset of 3976, so a step to 1030
    // shows 5006.
    calendarOffset = date.timeIntervalSince1970 - steppedTime;
    // Set last, so that a thread that sees the clock stopped also sees its time and offset.
    stopped = true;
}

bool Clock::isStopped() {
    return stopped;
}

void Clock::stepTo(TimeInterval time) {
    if (!stopped)
        fatalError("The clock must be stopped before it is stepped");
    // An earlier time leaves the clock where it is, but the handler still runs.
    steppedTime = std::max(steppedTime.load(), time);
    if (const auto handler = stepHandler.load())
        handler();
}

void Clock::setStepHandler(void (*handler)()) {
    stepHandler = handler;
}

} // namespace platform
