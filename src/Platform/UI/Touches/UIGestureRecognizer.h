#pragma once

#include "Platform/Foundation/HandlerList.h"
#include "Platform/UI/Touches/UITouch.h"

#include <optional>

namespace platform {

/// A discrete gesture goes from `possible` straight to `ended`.
enum class UIGestureRecognizerState {
    possible = 0,
    began = 1,
    changed = 2,
    ended = 3,
    cancelled = 4,
    failed = 5
};

class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;

    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer&) { return true; }
    virtual bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch&) { return true; }

    /// Either side's delegate may allow it.
    virtual bool gestureRecognizerShouldRecognizeSimultaneously(UIGestureRecognizer&,
                                                                UIGestureRecognizer& /*other*/) {
        return false;
    }
};

/// Watches the touches that go down on its view or below it, and tells its targets when they make its
/// gesture. Owned by its view. Main thread only.
///
/// Of the recognizers that share a touch, the first to recognize wins and the others fail. A gesture that
/// has its touches goes on wherever its view is moved, also when the view is hidden.
class UIGestureRecognizer : public Object {
public:
    using State = UIGestureRecognizerState;

    WeakRef<UIGestureRecognizerDelegate> delegate;

    /// Whether recognizing takes the touches away from the view they went down on.
    bool cancelsTouchesInView = true;

    UIView* view() const { return view_; }

    /// Back to `possible` once the gesture is over and its fingers have lifted.
    State state() const { return state_; }
    bool isInProgress() const { return state_ == State::began || state_ == State::changed; }

    bool isEnabled() const { return isEnabled_; }
    /// Disabling cancels a gesture in progress.
    void setEnabled(bool enabled);

    /// `action` runs at every change of state but failure, and at every move in between.
    Subscription addTarget(std::function<void(UIGestureRecognizer&)> action) {
        return targets_.add(std::move(action));
    }

    /// Makes this recognizer wait until `other` has failed, and fail if it does not.
    void requireGestureRecognizerToFail(UIGestureRecognizer& other);

    size_t numberOfTouches() const { return touches_.size(); }

    /// The middle of the touches, or where that last was. A null view stands for the screen.
    CGPoint locationInView(const UIView* view) const;

protected:
    // A touch is among `touches()` from before it begins until after it has ended.
    virtual void touchBegan(UITouch&) {}
    virtual void touchMoved(UITouch&) {}
    virtual void touchEnded(UITouch&) {}

    /// Forgets the gesture, ready for the next.
    virtual void reset() {}

    /// Beginning is only a bid: the state stays `possible` while another recognizer has to fail first, and
    /// becomes `failed` if the bid is refused.
    void setState(State state);

    const std::vector<Ref<UITouch>>& touches() const { return touches_; }
    size_t touchesStillDown() const;

private:
    friend class TouchDispatcher;
    friend class UIView;

    bool isOver() const { return state_ >= State::ended; }
    void receive(UITouch& touch);
    void cancel();
    void enter(State state);

    UIView* view_ = nullptr;
    State state_ = State::possible;
    bool isEnabled_ = true;
    HandlerList<UIGestureRecognizer&> targets_;
    std::vector<WeakRef<UIGestureRecognizer>> requiredToFail_;

    std::vector<Ref<UITouch>> touches_;
    CGPoint location_;
    /// The state that it has bid for and is waiting to enter.
    std::optional<State> bid_;
    /// Every touch of this attempt, also those that have lifted.
    std::vector<Ref<UITouch>> claimedTouches_;
};

} // namespace platform
