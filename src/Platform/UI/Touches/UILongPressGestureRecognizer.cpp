/*
 * Recognizes fingers held in place. The last required finger starts a timer whose firing begins
 * the gesture, or begins it at once when no duration is asked for. Before that, too much movement
 * or a lifted finger means failure; afterwards movement reports changes and a lift ends it.
 */
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"

#include "Platform/Foundation/Timer.h"

namespace platform {

void UILongPressGestureRecognizer::touchBegan(UITouch&) {
    if (isInProgress() || numberOfTouches() < numberOfTouchesRequired)
        return;
    if (numberOfTouches() > numberOfTouchesRequired)
        setState(State::failed);
    else if (minimumPressDuration <= 0)
        setState(State::began);
    else
        timer_ = scheduleTimer(minimumPressDuration, weakly(this, [](UILongPressGestureRecognizer& self) {
                                   self.setState(State::began);
                               }));
}

void UILongPressGestureRecognizer::touchMoved(UITouch& touch) {
    if (isInProgress())
        setState(State::changed);
    else if (touch.distanceMoved() > allowableMovement)
        setState(State::failed);
}

void UILongPressGestureRecognizer::touchEnded(UITouch&) {
    // With two fingers required, lifting one leaves 1 < 2 and already finishes the gesture.
    if (touchesStillDown() < numberOfTouchesRequired)
        setState(isInProgress() ? State::ended : State::failed);
}

} // namespace platform
