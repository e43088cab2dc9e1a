#pragma once

#include "CorvelUI/Shell/Presentation/_UIPalettePresentationAnimation.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace corvel {

class _UIPalettePresentationInteraction;

class _UIPalettePresentationInteractionDelegate {
public:
    virtual ~_UIPalettePresentationInteractionDelegate() = default;

    virtual UIViewController& presentingViewControllerForPalettePresentationInteraction(
        _UIPalettePresentationInteraction& interaction) = 0;
    /// Asked once for each presentation; none means none.
    virtual Ref<UIViewController> presentedViewControllerForPalettePresentationInteraction(
        _UIPalettePresentationInteraction& interaction) = 0;
    /// Further controllers that take part in every transition.
    virtual std::vector<Ref<UIViewController>>
    coordinatedViewControllersForPalettePresentationInteraction(_UIPalettePresentationInteraction&) {
        return {};
    }
};

/// Makes the palette the handle of the now-playing card: a tap opens it with the full animation, and an
/// upward pan opens it under the finger when slow or with the full animation when fast. It presents through
/// its delegate's controllers, is the presented controller's transitioning delegate, and gives each
/// transition to a new animation. Whoever attaches it keeps it.
class _UIPalettePresentationInteraction : public Object,
                                          public UIGestureRecognizerDelegate,
                                          public UIViewControllerTransitioningDelegate,
                                          public UIViewControllerAnimatedTransitioning,
                                          public UIViewControllerInteractiveTransitioning {
public:
    /// Below this vertical speed, a pan opens the card under the finger.
    static constexpr CGFloat interactiveStartSpeed = 400;
    static constexpr CGFloat panHysteresis = 5;

    explicit _UIPalettePresentationInteraction(WeakRef<_UIPalettePresentationInteractionDelegate> delegate)
        : delegate_(std::move(delegate)) {}

    UIView* view() const { return view_.lock().get(); }
    void willMoveToView(UIView* view);
    void didMoveToView(UIView* view);
    /// Both of the above.
    void attachTo(UIView& view);

    const Ref<UITapGestureRecognizer>& tapGestureRecognizer() const { return tap_; }
    const Ref<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }
    const Ref<UIViewController>& presentedViewController() const { return presented_; }
    const Ref<_UIPalettePresentationAnimation>& animation() const { return animation_; }
    bool isPresenting() const { return isPresenting_; }
    bool isDismissal() const { return isDismissal_; }

    void presentWithCompletion(Block completion) { presentAnimated(true, std::move(completion)); }
    /// Always animates. With the card up or on its way, only runs the completion, after the transition.
    void presentAnimated(bool animated, Block completion = nullptr);
    void dismiss() { dismissAnimated(true); }
    /// First closes whatever the card shows; the completion runs once at the end.
    void dismissAnimated(bool animated, Block completion = nullptr);

    std::vector<Ref<UIViewController>> coordinatedViewControllers();

    // MARK: Gestures

    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    bool gestureRecognizerShouldRecognizeSimultaneously(UIGestureRecognizer& recognizer,
                                                        UIGestureRecognizer& other) override;

    // MARK: Transitions

    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(UIViewController&, UIViewController&,
                                              UIViewController&) override;
    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(UIViewController&) override;
    Ref<UIViewControllerInteractiveTransitioning>
    interactionControllerForPresentation(UIViewControllerAnimatedTransitioning&) override;
    Ref<UIViewControllerInteractiveTransitioning>
    interactionControllerForDismissal(UIViewControllerAnimatedTransitioning&) override;
    bool wantsInteractiveStart() const override { return initiallyInteractive_; }
    TimeInterval transitionDuration(UIViewControllerContextTransitioning*) const override;
    Ref<UIViewPropertyAnimator>
    interruptibleAnimatorForTransition(UIViewControllerContextTransitioning&) override;
    void animateTransition(UIViewControllerContextTransitioning&) override {}
    void animationEnded(bool transitionCompleted) override;
    void startInteractiveTransition(UIViewControllerContextTransitioning& context) override;

protected:
    void init() override;

private:
    void _tapGestureRecognized(UIGestureRecognizer& recognizer);
    void _panGestureRecognized(UIGestureRecognizer& recognizer);
    void _performPresentationAnimated(bool animated, Block completion);

    WeakRef<_UIPalettePresentationInteractionDelegate> delegate_;
    WeakRef<UIView> view_;
    const Ref<UITapGestureRecognizer> tap_ = make<UITapGestureRecognizer>();
    const Ref<UIPanGestureRecognizer> pan_ = make<UIPanGestureRecognizer>();
    Subscription tapAction_;
    Subscription panAction_;
    Ref<UIViewController> presented_;
    Ref<_UIPalettePresentationAnimation> animation_;
    bool initiallyInteractive_ = false;
    bool isDismissal_ = false;
    bool isPresenting_ = false;
};

} // namespace corvel
