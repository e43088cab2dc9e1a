#pragma once

#include <compare>

namespace platform {

/// Seconds.
using TimeInterval = double;

/// A moment in calendar time.
struct Date {
    TimeInterval timeIntervalSince1970 = 0;

    /// Now, by `Clock`.
    static Date now();

    Date operator+(TimeInterval interval) const { return {timeIntervalSince1970 + interval}; }
    Date operator-(TimeInterval interval) const { return {timeIntervalSince1970 - interval}; }
    TimeInterval operator-(Date other) const { return timeIntervalSince1970 - other.timeIntervalSince1970; }
    auto operator<=>(const Date&) const = default;
};

/// The one clock that timers, animations, touches and playback read. It follows real time until it is
/// stopped, and from then on moves only when stepped. Any thread may read it.
class Clock {
public:
    Clock() = delete;

    /// Monotonic seconds from an arbitrary start.
    static TimeInterval now();

    /// Stops the clock at a fixed moment, so that runs repeat exactly, with the calendar showing `date`.
    static void stop(Date date = Date::now());
    static bool isStopped();

    /// Moves a stopped clock forward. Runs nothing: see `RunLoop::advance`.
    static void stepTo(TimeInterval time);

    /// Called on the stepping thread after every step, so that timing kept apart from the main run loop
    /// hears of the new time before the step returns.
    static void setStepHandler(void (*handler)());
};

} // namespace platform
