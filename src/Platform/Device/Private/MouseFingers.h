#pragma once

#include "Platform/UI/Touches/UITouch.h"

namespace platform {

/// Turns one mouse into one or two fingers. Points are on the screen.
class MouseFingers {
public:
    enum class Grip {
        single,
        /// One finger that presses harder and harder.
        firm,
        /// Two fingers that move together.
        pair,
        /// Two fingers that spread as the mouse moves right.
        pinch,
    };

    CGPoint pointer() const { return pointer_; }

    void press(CGPoint point, Grip grip);
    void move(CGPoint point);
    void lift();

private:
    void send(UITouchPhase phase) const;

    std::optional<Grip> grip_;
    CGPoint pointer_;
    CGPoint pressLocation_;
    CGFloat force_ = 1;
    Subscription forceRamp_;
};

} // namespace platform
