/*
 * Starts a timer when a press begins; the end or cancellation of the press runs endHold(), which
 * stops the timer and closes a hold.
 */
#include "Platform/Media/Widgets/MPButton.h"

#include "Platform/Foundation/Timer.h"

namespace platform {

void MPButton::touchesBegan(UITouch& touch) {
    const bool wasTracking = isTracking();
    UIButton::touchesBegan(touch);
    // Another finger landing during the press must not restart the delay.
    if (isTracking() && !wasTracking)
        holdTimer_ = scheduleTimer(holdDelay, weakly(this, &MPButton::beginHold));
}

void MPButton::touchesEnded(UITouch& touch) {
    UIButton::touchesEnded(touch);
    if (!isTracking())
        endHold();
}

void MPButton::beginHold() {
    if (!isTouchInside())
        return;
    isHolding_ = true;
    sendActionsForControlEvents(UIControlEvents::holdBegin);
}

void MPButton::endHold() {
    holdTimer_.cancel();
    // Clearing the flag while testing it sends `holdEnd` once per hold, and not after a short tap.
    if (std::exchange(isHolding_, false))
        sendActionsForControlEvents(UIControlEvents::holdEnd);
}

} // namespace platform
