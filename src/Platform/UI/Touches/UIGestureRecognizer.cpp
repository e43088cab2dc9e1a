/*
 * Turns touches into state changes and tells the targets about them. Subclasses get each touch
 * from receive and call setState, which enters a state directly or leaves a bid for the dispatcher
 * to judge.
 */
#include "Platform/UI/Touches/UIGestureRecognizer.h"

#include "Platform/UI/Touches/TouchDispatcher.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

void UIGestureRecognizer::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled)
        cancel();
}

void UIGestureRecognizer::requireGestureRecognizerToFail(UIGestureRecognizer& other) {
    requiredToFail_.push_back(weak(&other));
}

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const {
    return view ? view->convertPointFromScreen(location_) : location_;
}

size_t UIGestureRecognizer::touchesStillDown() const {
    return static_cast<size_t>(std::ranges::count_if(touches_, &UITouch::isDown));
}

void UIGestureRecognizer::receive(UITouch& touch) {
    if (isOver())
        return;
    location_ = {};
    // The mean of all touches, the one now lifting included: fingers at x 100 and 200 give 150.
    for (const Ref<UITouch>& own : touches_)
        location_ = location_ + own->locationOnScreen() * (1.0 / static_cast<CGFloat>(touches_.size()));

    switch (touch.phase()) {
    case UITouchPhase::began:
        return touchBegan(touch);
    case UITouchPhase::moved:
        return touchMoved(touch);
    case UITouchPhase::ended:
        return touchEnded(touch);
    case UITouchPhase::cancelled:
        return cancel();
    }
}

void UIGestureRecognizer::cancel() {
    // Without claimed touches the dispatcher does not list this recognizer, so a failed state
    // entered here would not be reset and would block later gestures.
    if (!claimedTouches_.empty())
        setState(State::cancelled);
}

void UIGestureRecognizer::setState(State state) {
    if (isOver())
        return;
    const Ref<UIGestureRecognizer> keepAlive = retained(this);
    const TouchDispatcher::Turn turn;
    // Targets that have heard a beginning are told of a cancellation, never a silent failure.
    // Before that, an ending fails the gesture if its beginning still waits, and a change is
    // ignored.
    if (isInProgress())
        enter(state == State::failed ? State::cancelled : state);
    else if (state >= State::cancelled || (state == State::ended && bid_ == State::began))
        enter(State::failed);
    else if (state != State::changed && !std::exchange(bid_, state))
        TouchDispatcher::shared().judgeBid(*this);
}

void UIGestureRecognizer::enter(State state) {
    state_ = state;
    bid_.reset();
    if (state != State::failed)
        targets_(*this);
}

} // namespace platform
