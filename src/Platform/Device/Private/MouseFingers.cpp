/*
 * Feeds mouse input to the application as touches 0 and 1. A press fixes the grip and the starting
 * point, moves update the pointer, and lifting sends the end before it forgets the grip. `send`
 * reads that shared state and does nothing between presses.
 */
#include "Platform/Device/Private/MouseFingers.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Application/UIApplication.h"

namespace platform {
namespace {

constexpr CGFloat pairReach = 10;
constexpr CGFloat pinchReach = 40;

// From an ordinary touch to the hardest in a third of a second.
constexpr CGFloat forcePerFrame = 0.25;

} // namespace

void MouseFingers::press(CGPoint point, Grip grip) {
    if (grip_)
        return;
    grip_ = grip;
    pointer_ = pressLocation_ = point;
    force_ = 1;
    send(UITouchPhase::began);
    if (grip != Grip::firm)
        return;
    // The timer sends a move of its own each frame, so that the force also grows under a mouse
    // that stays still.
    forceRamp_ = scheduleRepeatingTimer(frameInterval, [this] {
        force_ = std::min(force_ + forcePerFrame, UITouch::maximumPossibleForce);
        if (force_ == UITouch::maximumPossibleForce)
            forceRamp_.cancel();
        send(UITouchPhase::moved);
    });
}

void MouseFingers::move(CGPoint point) {
    // Kept up to date even with no finger down, because wheel scrolling reads the pointer too.
    pointer_ = point;
    send(UITouchPhase::moved);
}

void MouseFingers::lift() {
    forceRamp_.cancel();
    send(UITouchPhase::ended);
    grip_.reset();
}

void MouseFingers::send(UITouchPhase phase) const {
    if (!grip_)
        return;
    UIApplication& application = UIApplication::shared();
    if (grip_ == Grip::single || grip_ == Grip::firm)
        return application.sendTouch({0, phase, pointer_, force_});

    const bool pinches = grip_ == Grip::pinch;
    const CGPoint middle = pinches ? pressLocation_ : pointer_;
    // With the mouse 20 points to the right of the press, each finger stands 60 from the middle.
    // The floor of 1 keeps them from meeting or crossing.
    const CGPoint reach{pinches ? std::max(1.0, pinchReach + pointer_.x - pressLocation_.x) : pairReach, 0};
    application.sendTouch({0, phase, middle - reach, force_});
    application.sendTouch({1, phase, middle + reach, force_});
}

} // namespace platform
