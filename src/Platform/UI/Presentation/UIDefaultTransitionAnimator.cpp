/*
 * Slides a view between its resting frame and a place one container height lower: up for a
 * presentation, down for a dismissal. The animator is built on the first request, bound to that
 * request's context, and handed back on later ones, so one instance serves one transition.
 * Starting the transition only starts that animator.
 */
#include "Platform/UI/Presentation/UIDefaultTransitionAnimator.h"

#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {

Ref<UIViewPropertyAnimator> UIDefaultTransitionAnimator::interruptibleAnimatorForTransition(
    UIViewControllerContextTransitioning& context) {
    if (animator_)
        return animator_;
    animator_ = make<UIViewPropertyAnimator>(duration, CAMediaTimingFunction::easeInEaseOut());
    const UITransitionContextKey key =
        isDismissal_ ? UITransitionContextKey::from : UITransitionContextKey::to;
    UIViewController* controller = context.viewControllerForKey(key);
    const Ref<UIView> view = retained(context.viewForKey(key));
    if (controller && view) {
        const CGRect resting = isDismissal_ ? context.initialFrameForViewController(*controller)
                                            : context.finalFrameForViewController(*controller);
        // With a container 800 high, a resting y of 0 gives a y of 800 here.
        const CGRect below = resting.offsetBy(0, context.containerView().bounds().height());
        if (!isDismissal_)
            UIView::performWithoutAnimation([&] { view->setFrame(below); });
        animator_->addAnimations([view, frame = isDismissal_ ? below : resting] { view->setFrame(frame); });
    }
    // The context is captured by reference, so it must outlive the animation. Stopping short of
    // the end, or a cancelled transition, reports false.
    animator_->addCompletion([&context](UIViewAnimatingPosition position) {
        context.completeTransition(position == UIViewAnimatingPosition::end &&
                                   !context.transitionWasCancelled());
    });
    return animator_;
}

void UIDefaultTransitionAnimator::animateTransition(UIViewControllerContextTransitioning& context) {
    interruptibleAnimatorForTransition(context)->startAnimation();
}

} // namespace platform
