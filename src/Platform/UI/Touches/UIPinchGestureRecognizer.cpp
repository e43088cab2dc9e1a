/*
 * Compares the distance between the first two touches with what it was when the second went down,
 * which gives the scale and its rate of change. A large enough change in distance begins the
 * gesture, and a lifted finger finishes it.
 */
#include "Platform/UI/Touches/UIPinchGestureRecognizer.h"

#include <cmath>

namespace platform {
namespace {

constexpr CGFloat hysteresis = 8;
constexpr TimeInterval shortestVelocitySpan = 0.01;

} // namespace

CGFloat UIPinchGestureRecognizer::spread() const {
    // Never below 1, since touchMoved() divides by the first spread.
    return std::max(1.0, (touches()[0]->locationOnScreen() - touches()[1]->locationOnScreen()).length());
}

void UIPinchGestureRecognizer::touchBegan(UITouch& touch) {
    if (numberOfTouches() != 2)
        return;
    firstSpread_ = spread();
    sampleTime_ = touch.timestamp();
}

void UIPinchGestureRecognizer::touchMoved(UITouch& touch) {
    if (numberOfTouches() < 2)
        return;
    scale_ = spread() / firstSpread_;
    if (const TimeInterval span = touch.timestamp() - sampleTime_; span >= shortestVelocitySpan) {
        // The exchange stores the new scale as the next sample and yields the old one: 1 to 1.2 in
        // 0.1 seconds gives 2.
        velocity_ = (scale_ - std::exchange(sampleScale_, scale_)) / span;
        sampleTime_ = touch.timestamp();
    }
    if (isInProgress())
        setState(State::changed);
    else if (std::abs(spread() - firstSpread_) >= hysteresis)
        setState(State::began);
}

void UIPinchGestureRecognizer::touchEnded(UITouch&) {
    setState(isInProgress() ? State::ended : State::failed);
}

void UIPinchGestureRecognizer::reset() {
    scale_ = sampleScale_ = 1;
    velocity_ = 0;
}

} // namespace platform
