#pragma once

#include "Platform/UI/Presentation/UIPresentationController.h"

namespace platform {

/// One presentation or dismissal: the context that its animator works in and the coordinator that others add
/// their changes to. The presented controller holds it from the request until the transition has ended, and
/// then lets it go. Main thread only.
class PresentationTransition final : public Object,
                                     public UIViewControllerContextTransitioning,
                                     public UIViewControllerTransitionCoordinator {
public:
    enum class Kind { presentation, dismissal };

    PresentationTransition(Kind kind, UIViewController& presented, UIViewController& presenting,
                           bool animated, Block completion);
    ~PresentationTransition() override;

    Kind kind() const { return kind_; }

    /// Starts on the next turn, or at once inside `_performWithoutDeferringTransitions`.
    void schedule();
    static int& nonDeferringDepth();

    // MARK: Context

    UIView& containerView() const override;
    bool isAnimated() const override { return isAnimated_; }
    bool isInteractive() const override { return isInteractive_; }
    bool transitionWasCancelled() const override { return isCancelled_; }
    UIViewController* viewControllerForKey(UITransitionContextKey key) const override;
    UIView* viewForKey(UITransitionContextKey key) const override;
    CGRect initialFrameForViewController(const UIViewController& controller) const override;
    CGRect finalFrameForViewController(const UIViewController& controller) const override;
    /// The interaction moves the views itself; the context has nothing to follow.
    void updateInteractiveTransition(double) override {}
    void finishInteractiveTransition() override;
    void cancelInteractiveTransition() override;
    void completeTransition(bool didComplete) override;

    // MARK: Coordinator

    bool isCancelled() const override { return isCancelled_; }
    TimeInterval transitionDuration() const override;
    void animateAlongsideTransition(Handler animation, Handler completion) override;
    UIViewControllerContextTransitioning* transitionContext() override { return this; }

private:
    void start();
    bool prepareViews();
    void beginAppearance();
    void chooseAnimator();
    void runAlongside(Handler animation);
    void finish(bool completed);
    void endAppearance(bool completed);
    void unlink();
    void rememberPresentersHome();
    void returnPresentersViewHome();
    UIPresentationController& presentation() const;

    const Kind kind_;
    const Ref<UIViewController> presented_;
    const Ref<UIViewController> presenting_;
    const bool isAnimated_;
    Block completion_;

    /// The controller that presents, kept for those who ask after the presentation has ended.
    Ref<UIPresentationController> active_;
    /// Where the transition began. A controller that another comes to stand in for gives its container up,
    /// but those who finish the transition still work in the one that they were given.
    Ref<UIView> container_;
    WeakRef<UIView> presentersHome_;
    size_t presentersIndex_ = 0;
    CGRect presentersFrame_;
    Ref<UIViewControllerAnimatedTransitioning> animator_;
    Ref<UIViewControllerInteractiveTransitioning> interaction_;
    Ref<UIViewPropertyAnimator> interruptibleAnimator_;
    std::vector<Handler> animations_;
    std::vector<Handler> completions_;
    bool hasStarted_ = false;
    bool hasChosenAnimator_ = false;
    bool isRunningAnimations_ = false;
    bool isInteractive_ = false;
    bool isCancelled_ = false;
    bool presentingChangesAppearance_ = false;
    std::optional<bool> pendingCompletion_;
    bool hasFinished_ = false;
};

} // namespace platform
