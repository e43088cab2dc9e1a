#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"

#include <optional>

namespace platform {

/// The time from one frame of the screen to the next.
inline constexpr TimeInterval frameInterval = 1.0 / 60;

/// Calls its handler before each frame, from `addToRunLoop()` until it is invalidated or released. The run
/// loop does not keep it alive. Main thread only.
class CADisplayLink : public Object {
public:
    explicit CADisplayLink(std::function<void(CADisplayLink&)> handler) : handler_(std::move(handler)) {}

    void addToRunLoop();
    void invalidate();

    bool isPaused() const { return isPaused_; }
    void setPaused(bool paused) { isPaused_ = paused; }

    /// 0 is the screen's own rate.
    void setPreferredFramesPerSecond(int rate) { framesPerSecond_ = rate; }

    /// An endless link drives something that goes on for as long as it is shown, such as a marquee's loop
    /// or a spinner, rather than a movement that comes to rest. Whoever waits for the screen to come to
    /// rest does not wait for it.
    bool isEndless() const { return isEndless_; }
    void setEndless(bool endless) { isEndless_ = endless; }

    /// The time of the latest frame that the link fired for.
    TimeInterval timestamp() const { return timestamp_; }

    static void fireAll(TimeInterval now);

    /// When the next link is due, if any is active.
    static std::optional<TimeInterval> nextFireTime();
    /// Whether an active link moves something that will come to rest: one at the screen's own rate that
    /// is not endless. Slower links are clocks rather than movements.
    static bool isAnyMovementActive();

private:
    TimeInterval dueTime() const;

    const std::function<void(CADisplayLink&)> handler_;
    bool isScheduled_ = false;
    bool isPaused_ = false;
    bool isEndless_ = false;
    int framesPerSecond_ = 0;
    TimeInterval timestamp_ = -1;
};

} // namespace platform
