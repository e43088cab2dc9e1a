#pragma once

#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace platform {

class UIPreviewInteraction;

class UIPreviewInteractionDelegate {
public:
    virtual ~UIPreviewInteractionDelegate() = default;

    /// Asked once a press on the view grows firmer than a touch; false lets the press go on as a touch.
    virtual bool previewInteractionShouldBegin(UIPreviewInteraction&) { return true; }
    /// `progress` runs from 0 to 1 with the force; `ended` says the press has gone past the threshold.
    virtual void previewInteractionDidUpdatePreviewTransition(UIPreviewInteraction&, CGFloat progress,
                                                              bool ended) = 0;
    /// The preview was given up: the finger lifted, or someone cancelled the interaction.
    virtual void previewInteractionDidCancel(UIPreviewInteraction&) = 0;
};

/// Measures how hard a finger presses on a view and reports a preview as it deepens. It only watches: the
/// press goes on reaching the view and its other recognizers as before. Works only where the screen
/// measures force (the trait collection says so). Main thread only.
class UIPreviewInteraction : public Object, public UIGestureRecognizerDelegate {
public:
    /// A press counts as firm above this force; an ordinary touch is 1.
    static constexpr CGFloat beginForce = 1.5;
    /// The force at which the preview is complete.
    static constexpr CGFloat commitForce = 4;

    explicit UIPreviewInteraction(UIView& view);
    ~UIPreviewInteraction() override;

    UIView* view() const { return view_.lock().get(); }
    WeakRef<UIPreviewInteractionDelegate> delegate;

    /// Where the finger is, or was last.
    CGPoint locationInCoordinateSpace(const UIView* space) const;

    /// Ends a preview under way, telling the delegate once. Does nothing when none runs, also when called
    /// again from the delegate's answer; called while the delegate is asked whether to begin, it stops the
    /// preview from beginning.
    void cancelInteraction();

    /// The haptic tap of a preview; counted, for those who check that it came.
    void _actuateFeedbackForStateIfNeeded(long state);
    int _feedbackCount() const { return feedbackCount_; }

    bool gestureRecognizerShouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return true;
    }

protected:
    void init() override;

private:
    class PressWatcher;
    void pressChanged(UITouch& touch);
    void pressLifted();

    const WeakRef<UIView> view_;
    Ref<PressWatcher> watcher_;
    WeakRef<UITouch> touch_;
    CGPoint lastLocation_;
    bool isActive_ = false;
    bool hasEnded_ = false;
    bool wasDeclined_ = false;
    bool isAskingToBegin_ = false;
    bool wasCancelledWhileAsking_ = false;
    int feedbackCount_ = 0;
};

} // namespace platform
