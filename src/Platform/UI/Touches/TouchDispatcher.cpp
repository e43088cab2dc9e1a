/*
 * Carries each finger's touch through the gesture recognizers and the view under it, and decides
 * which recognizer may go ahead. A new touch is first offered to the recognizers from its view
 * upward; deliver then passes each event round inside a Turn. Recognizers bid through setState,
 * and judgeBid accepts, refuses or leaves the bid waiting. When the outermost Turn ends,
 * finishTurn judges waiting bids again and resets the recognizers that are over and have no
 * touches left.
 */
#include "Platform/UI/Touches/TouchDispatcher.h"

#include "Platform/UI/Views/UIView.h"

namespace platform {
namespace {

using State = UIGestureRecognizerState;

template <class T>
bool holds(const std::vector<Ref<T>>& list, const T& element) {
    return std::ranges::find(list, &element, &Ref<T>::get) != list.end();
}

bool allowsBoth(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
    const auto delegate = recognizer.delegate.lock();
    return delegate && delegate->gestureRecognizerShouldRecognizeSimultaneously(recognizer, other);
}

// Looks at the view and all its ancestors. Only a new touch is checked, so one already under way
// continues when an animation starts.
bool isBlockedByAnimation(const UIView* view) {
    return view && (view->layer().blocksUserInteraction() || isBlockedByAnimation(view->superview()));
}

} // namespace

TouchDispatcher::Turn::Turn() {
    ++shared().turnDepth_;
}

TouchDispatcher::Turn::~Turn() {
    // The depth is lowered only after finishTurn, so a Turn opened by a handler that it calls
    // counts as nested and does not start finishTurn again.
    if (shared().turnDepth_ == 1)
        shared().finishTurn();
    --shared().turnDepth_;
}

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher* const dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::dispatch(const TouchInput& input, UIView* hitView) {
    const Ref<UIView> view = retained(hitView);
    if (const auto found = touches_.find(input.finger); found != touches_.end()) {
        const Ref<UITouch> touch = found->second;
        // A finger that goes down again has lost its lift somewhere.
        touch->phase_ = input.phase == UITouchPhase::began ? UITouchPhase::cancelled : input.phase;
        touch->previousLocation_ = std::exchange(touch->location_, input.location);
        touch->force_ = input.force;
        touch->timestamp_ = Clock::now();
        // Removed before delivery, so a handler that dispatches or cancels touches no longer finds
        // it; the local reference keeps it alive. If the finger went down again, a new touch
        // begins below.
        if (!touch->isDown())
            touches_.erase(found);
        deliver(touch);
    }
    if (input.phase == UITouchPhase::began && view && !isBlockedByAnimation(view.get()))
        begin(input, *view);
}

void TouchDispatcher::cancelAllTouches() {
    while (!touches_.empty())
        dispatch({touches_.begin()->first, UITouchPhase::cancelled, touches_.begin()->second->location_},
                 nullptr);
    const Turn turn;
    // Some recognizers may still be waiting after their fingers have lifted, so cancelling the
    // touches alone does not reach them.
    for (const Ref<UIGestureRecognizer>& recognizer : std::vector(recognizers_))
        recognizer->cancel();
}

void TouchDispatcher::begin(const TouchInput& input, UIView& hitView) {
    const auto touch = make<UITouch>();
    touch->location_ = touch->previousLocation_ = touch->startLocation_ = input.location;
    touch->force_ = input.force;
    touch->timestamp_ = Clock::now();
    touch->view_ = retained(&hitView);
    // A view follows one finger at a time.
    touch->isDeliveredToView_ = std::ranges::none_of(
        touches_, [&](const auto& other) { return other.second->view_ == touch->view_; });
    // Entered only after the check above, which would otherwise find this touch itself on the view
    // and never deliver it.
    touches_[input.finger] = touch;
    offerToRecognizers(touch);
    deliver(touch);
}

void TouchDispatcher::offerToRecognizers(const Ref<UITouch>& touch) {
    for (Ref<UIView> view = touch->view_; view; view = retained(view->superview())) {
        const std::vector<Ref<UIGestureRecognizer>> own = view->gestureRecognizers();
        for (auto it = own.rbegin(); it != own.rend(); ++it) {
            UIGestureRecognizer& recognizer = **it;
            const auto delegate = recognizer.delegate.lock();
            if (!recognizer.isEnabled_ ||
                (delegate && !delegate->gestureRecognizerShouldReceiveTouch(recognizer, *touch)))
                continue;
            // A recognizer that is already over takes the touch as well. It ignores it, but is not
            // reset until this finger has lifted too.
            recognizer.touches_.push_back(touch);
            recognizer.claimedTouches_.push_back(touch);
            if (!holds(recognizers_, recognizer))
                recognizers_.push_back(*it);
            if (recognizer.isInProgress() && recognizer.cancelsTouchesInView)
                touch->isDeliveredToView_ = false;
        }
    }
}

void TouchDispatcher::deliver(const Ref<UITouch>& touch) {
    const Turn turn;
    // The view hears of a new touch first, so that a recognizer can only ever cancel what has begun.
    if (touch->phase_ == UITouchPhase::began)
        deliverToView(*touch, UITouchPhase::began);
    for (const Ref<UIGestureRecognizer>& recognizer : std::vector(recognizers_)) {
        if (holds(recognizer->touches_, *touch))
            recognizer->receive(*touch);
        // Dropped only after receive, which counts the lifting finger in the location and may
        // cancel it in the view. If a tap wins here, the view has already heard touchesCancelled
        // and the call below does nothing.
        if (!touch->isDown())
            std::erase(recognizer->touches_, touch);
    }
    if (touch->phase_ != UITouchPhase::began)
        deliverToView(*touch, touch->phase_);
}

void TouchDispatcher::deliverToView(UITouch& touch, UITouchPhase phase) {
    if (!touch.isDeliveredToView_)
        return;
    // Updated before the view is called, so even a handler that leads back here cannot make the
    // view hear two endings of one touch.
    touch.isDeliveredToView_ = phase == UITouchPhase::began || phase == UITouchPhase::moved;
    switch (phase) {
    case UITouchPhase::began:
        return touch.view_->touchesBegan(touch);
    case UITouchPhase::moved:
        return touch.view_->touchesMoved(touch);
    case UITouchPhase::ended:
        return touch.view_->touchesEnded(touch);
    case UITouchPhase::cancelled:
        return touch.view_->touchesCancelled(touch);
    }
}

void TouchDispatcher::judgeBid(UIGestureRecognizer& bidder) {
    // With a single tap that requires a double tap to fail, the single tap's bid waits while the
    // double tap is possible, fails if that one succeeds, and goes on once it has failed. A
    // recognizer with no gesture under way holds nobody up.
    bool mustWait = false;
    for (const WeakRef<UIGestureRecognizer>& reference : bidder.requiredToFail_) {
        const Ref<UIGestureRecognizer> other = reference.lock();
        if (!other || !holds(recognizers_, *other) || other->state_ == State::failed)
            continue;
        if (other->state_ != State::possible)
            return bidder.enter(State::failed);
        mustWait = true;
    }
    if (mustWait)
        return;

    const std::vector<Ref<UIGestureRecognizer>> rivals = rivalsOf(bidder);
    // Both refusals come before any rival is cancelled, so a bidder that is turned down leaves the
    // others running.
    if (std::ranges::any_of(rivals, &UIGestureRecognizer::isInProgress) || !isAllowedToBegin(bidder))
        return bidder.enter(State::failed);
    for (const Ref<UIGestureRecognizer>& rival : rivals)
        rival->cancel();
    if (bidder.cancelsTouchesInView) {
        for (const Ref<UITouch>& touch : std::vector(bidder.touches_))
            deliverToView(*touch, UITouchPhase::cancelled);
    }
    // Any of those calls may have disabled the bidder.
    if (bidder.bid_)
        bidder.enter(*bidder.bid_);
}

bool TouchDispatcher::isAllowedToBegin(UIGestureRecognizer& bidder) const {
    if (!bidder.view_)
        return false;
    // Claimed touches are used because the finger may have lifted while the bid waited; there must
    // be at least one. Every view from the touched one up to the bidder's own can refuse.
    for (Ref<UIView> view = bidder.claimedTouches_.front()->view_; view; view = retained(view->superview())) {
        if (!view->gestureRecognizerShouldBegin(bidder))
            return false;
        if (view.get() == bidder.view_)
            break;
    }
    const auto delegate = bidder.delegate.lock();
    return !delegate || delegate->gestureRecognizerShouldBegin(bidder);
}

/// The recognizers still in the running that share a touch with `recognizer` and cannot win along with it.
std::vector<Ref<UIGestureRecognizer>> TouchDispatcher::rivalsOf(UIGestureRecognizer& recognizer) const {
    std::vector<Ref<UIGestureRecognizer>> rivals = recognizers_;
    std::erase_if(rivals, [&](const Ref<UIGestureRecognizer>& other) {
        const bool sharesTouch = std::ranges::any_of(other->claimedTouches_, [&](const Ref<UITouch>& touch) {
            return holds(recognizer.claimedTouches_, *touch);
        });
        return other.get() == &recognizer || other->isOver() || !sharesTouch ||
               allowsBoth(recognizer, *other) || allowsBoth(*other, recognizer);
    });
    return rivals;
}

void TouchDispatcher::finishTurn() {
    // Settling one bid can free another, so passes repeat until one settles nothing. If A waits
    // for B and B is refused later in the same pass, A gets its turn in the next.
    for (bool isUnsettled = true; std::exchange(isUnsettled, false);) {
        for (const Ref<UIGestureRecognizer>& recognizer : std::vector(recognizers_)) {
            if (recognizer->bid_) {
                judgeBid(*recognizer);
                isUnsettled |= !recognizer->bid_;
            }
        }
    }
    for (const Ref<UIGestureRecognizer>& recognizer : std::vector(recognizers_)) {
        // A recognizer that is over keeps its state while a finger is down, so the rest of that
        // touch cannot start a new gesture.
        if (!recognizer->isOver() || !recognizer->touches_.empty())
            continue;
        std::erase(recognizers_, recognizer);
        recognizer->state_ = State::possible;
        recognizer->claimedTouches_.clear();
        recognizer->reset();
    }
}

} // namespace platform
