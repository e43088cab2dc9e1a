#include "Platform/UI/Touches/UIPreviewInteraction.h"

#include "Platform/UI/Views/UIView.h"

namespace platform {

/// Follows the touches on the view without ever recognizing, so that it never takes them from anyone.
class UIPreviewInteraction::PressWatcher : public UIGestureRecognizer {
public:
    explicit PressWatcher(UIPreviewInteraction& owner) : owner_(owner) {}

protected:
    void touchBegan(UITouch& touch) override { owner_.pressChanged(touch); }
    void touchMoved(UITouch& touch) override { owner_.pressChanged(touch); }
    void touchEnded(UITouch&) override {
        if (touchesStillDown() == 0) {
            owner_.pressLifted();
            setState(State::failed);
        }
    }

private:
    UIPreviewInteraction& owner_;
};

UIPreviewInteraction::UIPreviewInteraction(UIView& view) : view_(weak(&view)) {}

void UIPreviewInteraction::init() {
    Object::init();
    watcher_ = make<PressWatcher>(*this);
    watcher_->cancelsTouchesInView = false;
    watcher_->delegate = WeakRef<UIGestureRecognizerDelegate>(retained(this));
    if (const Ref<UIView> view = view_.lock())
        view->addGestureRecognizer(watcher_);
}

UIPreviewInteraction::~UIPreviewInteraction() {
    if (const Ref<UIView> view = view_.lock())
        view->removeGestureRecognizer(*watcher_);
}

CGPoint UIPreviewInteraction::locationInCoordinateSpace(const UIView* space) const {
    if (const Ref<UITouch> touch = touch_.lock())
        return touch->locationInView(space);
    const Ref<UIView> view = view_.lock();
    return view ? view->convertPointToView(lastLocation_, space) : lastLocation_;
}

void UIPreviewInteraction::pressChanged(UITouch& touch) {
    const Ref<UIView> view = view_.lock();
    if (!view)
        return;
    touch_ = retained(&touch);
    lastLocation_ = touch.locationInView(view.get());
    if (view->traitCollection().forceTouchCapability != UIForceTouchCapability::available)
        return;
    if (hasEnded_ || wasDeclined_)
        return;
    const Ref<UIPreviewInteractionDelegate> delegate = this->delegate.lock();
    if (!delegate)
        return;
    const Ref<UIPreviewInteraction> keepAlive = retained(this);
    if (!isActive_) {
        if (touch.force() < beginForce)
            return;
        // Under way only once the delegate agrees: a cancel from inside its answer has nothing to end.
        isAskingToBegin_ = true;
        const bool begins = delegate->previewInteractionShouldBegin(*this);
        isAskingToBegin_ = false;
        // Taken back whatever the answer, or a cancel before a refusal would refuse the next press too.
        const bool wasCancelled = std::exchange(wasCancelledWhileAsking_, false);
        if (!begins || wasCancelled) {
            wasDeclined_ = true;
            return;
        }
        isActive_ = true;
    }
    const CGFloat progress = std::clamp((touch.force() - 1) / (commitForce - 1), 0.0, 1.0);
    const bool ended = progress >= 1;
    if (ended)
        hasEnded_ = true;
    delegate->previewInteractionDidUpdatePreviewTransition(*this, progress, ended);
}

void UIPreviewInteraction::pressLifted() {
    const Ref<UIPreviewInteraction> keepAlive = retained(this);
    cancelInteraction();
    hasEnded_ = false;
    wasDeclined_ = false;
}

void UIPreviewInteraction::cancelInteraction() {
    if (isAskingToBegin_)
        wasCancelledWhileAsking_ = true;
    if (!isActive_)
        return;
    // Cleared first, so that a cancel from inside the delegate's answer does not come back to it.
    isActive_ = false;
    if (const Ref<UIPreviewInteractionDelegate> delegate = this->delegate.lock())
        delegate->previewInteractionDidCancel(*this);
}

void UIPreviewInteraction::_actuateFeedbackForStateIfNeeded(long) {
    ++feedbackCount_;
}

} // namespace platform
