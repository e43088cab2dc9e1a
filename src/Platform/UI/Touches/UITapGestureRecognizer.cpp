/*
 * Counts taps, each complete once its last finger lifts and valid only if exactly the required
 * number of fingers took part. Between taps a timer runs: the next finger down cancels it, and its
 * firing fails the gesture. Too much movement, an extra finger or a tap too far from the first
 * also fails it.
 */
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

#include "Platform/Foundation/Timer.h"

namespace platform {
namespace {

// More than a pan needs to begin, so that a drag is the pan's wherever there is one.
constexpr CGFloat allowableMovement = 16;
constexpr CGFloat allowableDistanceBetweenTaps = 44;
constexpr TimeInterval longestPauseBetweenTaps = 0.3;

} // namespace

void UITapGestureRecognizer::touchBegan(UITouch& touch) {
    nextTapTimeout_.cancel();
    if (++touchesInThisTap_ == 1 && tapCount_ == 0)
        firstLocation_ = touch.locationOnScreen();
    // Measured from the first tap, not the previous one, so small shifts cannot add up. Skipped
    // for several fingers, which land apart anyway.
    const bool isElsewhere =
        numberOfTouchesRequired == 1 &&
        (touch.locationOnScreen() - firstLocation_).length() > allowableDistanceBetweenTaps;
    if (touchesInThisTap_ > numberOfTouchesRequired || isElsewhere)
        setState(State::failed);
}

void UITapGestureRecognizer::touchMoved(UITouch& touch) {
    if (touch.distanceMoved() > allowableMovement)
        setState(State::failed);
}

void UITapGestureRecognizer::touchEnded(UITouch& touch) {
    // The lift can bring a new position, so the movement limit is checked once more.
    touchMoved(touch);
    if (touchesStillDown() > 0)
        return;
    if (std::exchange(touchesInThisTap_, 0) != numberOfTouchesRequired)
        setState(State::failed);
    else if (++tapCount_ >= numberOfTapsRequired)
        setState(State::ended);
    else
        nextTapTimeout_ =
            scheduleTimer(longestPauseBetweenTaps,
                          weakly(this, [](UITapGestureRecognizer& self) { self.setState(State::failed); }));
}

void UITapGestureRecognizer::reset() {
    tapCount_ = 0;
    touchesInThisTap_ = 0;
    nextTapTimeout_.cancel();
}

} // namespace platform
