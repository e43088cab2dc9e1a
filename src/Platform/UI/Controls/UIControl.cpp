/*
 * Follows one touch at a time and reports it to the targets as control events. Subclasses can
 * refuse or end the tracking through hooks, and redraw when a state bit really changes. Each way
 * out, whether release, cancel, disabling or a hook's refusal, clears the tracked touch, so later
 * calls for that touch are ignored.
 */
#include "Platform/UI/Controls/UIControl.h"

#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {
namespace {

// A finger hides what it presses, so it may stray this far and still count as inside.
constexpr CGFloat touchSlop = 50;

} // namespace

void UIControl::setEnabled(bool enabled) {
    setStateBit(UIControlState::disabled, !enabled);
    // Disabling in the middle of a press cancels it, so lifting the finger sends no
    // `touchUpInside`.
    if (!enabled && isTracking())
        abandonTouch();
}

void UIControl::setStateBit(UIControlState bit, bool isSet) {
    const UIControlState state = isSet ? state_ | bit : state_ & ~bit;
    if (std::exchange(state_, state) != state)
        stateDidChange();
}

Subscription UIControl::addTarget(UIControlEvents events, std::function<void(UIControl&)> action) {
    return targets_.add([events, action = std::move(action)](UIControl& control, UIControlEvents sent) {
        if (intersects(events, sent))
            action(control);
    });
}

void UIControl::sendActionsForControlEvents(UIControlEvents events) {
    // An action may drop the last other reference to the control while the list is still running.
    const Ref<UIControl> keepAlive = retained(this);
    targets_(*this, events);
}

bool UIControl::isNear(const UITouch& touch) const {
    const CGPoint point = touch.locationInView(this);
    // On a control 100 wide, a touch at -40 still counts as inside and one at -60 does not.
    return pointInside(point) || bounds().insetBy(-touchSlop, -touchSlop).contains(point);
}

void UIControl::touchesBegan(UITouch& touch) {
    if (!isEnabled() || isTracking() || !beginTrackingWithTouch(touch))
        return;
    trackedTouch_ = &touch;
    isTouchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEvents::touchDown);
}

void UIControl::touchesMoved(UITouch& touch) {
    if (&touch != trackedTouch_)
        return;
    if (!continueTrackingWithTouch(touch))
        return stopTracking();
    // Crossing the edge sends enter or exit once, followed by the drag event that each move sends.
    if (const bool isInside = isNear(touch); std::exchange(isTouchInside_, isInside) != isInside) {
        setHighlighted(isInside);
        sendActionsForControlEvents(isInside ? UIControlEvents::touchDragEnter
                                             : UIControlEvents::touchDragExit);
    }
    sendActionsForControlEvents(isTouchInside_ ? UIControlEvents::touchDragInside
                                               : UIControlEvents::touchDragOutside);
}

void UIControl::touchesEnded(UITouch& touch) {
    if (&touch != trackedTouch_)
        return;
    const bool isInside = isNear(touch);
    endTrackingWithTouch(touch);
    // Before the event, so that actions find the touch released and the highlight gone.
    stopTracking();
    sendActionsForControlEvents(isInside ? UIControlEvents::touchUpInside : UIControlEvents::touchUpOutside);
}

void UIControl::touchesCancelled(UITouch& touch) {
    if (&touch == trackedTouch_)
        abandonTouch();
}

void UIControl::abandonTouch() {
    stopTracking();
    cancelTracking();
    sendActionsForControlEvents(UIControlEvents::touchCancel);
}

void UIControl::stopTracking() {
    trackedTouch_ = nullptr;
    isTouchInside_ = false;
    if (isHighlighted())
        setHighlighted(false);
}

bool UIControl::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    if (recognizer.view() == this)
        return true;
    if (const auto* tap = dynamic_cast<UITapGestureRecognizer*>(&recognizer))
        return tap->numberOfTapsRequired > 1 || tap->numberOfTouchesRequired > 1;
    // Pans are held back only while a touch is tracked and the control does not yield to them.
    return !isTracking() || yieldsToPans() || !dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
}

} // namespace platform
