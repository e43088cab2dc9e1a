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

    /// The time of the latest frame that the link fired for.
    TimeInterval timestamp() const { return timestamp_; }

    static void fireAll(TimeInterval now);

    /// When the next link is due, if any is active.
    static std::optional<TimeInterval> nextFireTime();
    static bool isAnyActiveAtFullRate();

private:
    TimeInterval dueTime() const;

    const std::function<void(CADisplayLink&)> handler_;
    bool isScheduled_ = false;
    bool isPaused_ = false;
    int framesPerSecond_ = 0;
    TimeInterval timestamp_ = -1;
};

} // namespace platform
