#pragma once

#include "Platform/Layers/Compositor.h"

#include <functional>

namespace platform {

/// What the two ways of running have in common: one frame. A process has one device at a time, and the
/// application's windows close with it.
class Device {
public:
    Device(const Device&) = delete;

    /// The pixels on screen; none before the first frame.
    const CGImage* frame() const { return compositor_.frame(); }

    /// How many frames have changed any pixels.
    long compositedFrameCount() const { return compositedFrameCount_; }

    /// Is called as each frame that has changed any pixels is done.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

protected:
    Device();
    ~Device();

    /// Prepares a frame and composites it. Answers the pixels that changed.
    std::vector<CGRect> runFrame();

private:
    Compositor compositor_;
    long compositedFrameCount_ = 0;
    std::function<void()> frameObserver_;
};

} // namespace platform
