#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

namespace platform {

class UIPresentationController;
class UIView;
class UIViewController;

/// How a presented controller is shown. The values that the platform does not name are free for others.
enum class UIModalPresentationStyle : int {
    fullScreen = 0,
    pageSheet = 1,
    formSheet = 2,
    currentContext = 3,
    custom = 4,
    overFullScreen = 5,
    overCurrentContext = 6,
    popover = 7,
    none = -1,
};

enum class UITransitionContextKey { from, to };

/// What an animator of a transition between two controllers knows of it, and how it reports back. The
/// platform makes one for every presentation and dismissal.
class UIViewControllerContextTransitioning {
public:
    virtual ~UIViewControllerContextTransitioning() = default;

    /// Holds the views of the transition; the presented view is in it before the animator starts.
    virtual UIView& containerView() const = 0;
    virtual bool isAnimated() const = 0;
    virtual bool isInteractive() const = 0;
    virtual bool transitionWasCancelled() const = 0;

    virtual UIViewController* viewControllerForKey(UITransitionContextKey key) const = 0;
    /// The views that the animator moves: the presented one is its presentation controller's.
    virtual UIView* viewForKey(UITransitionContextKey key) const = 0;
    virtual CGRect initialFrameForViewController(const UIViewController& controller) const = 0;
    virtual CGRect finalFrameForViewController(const UIViewController& controller) const = 0;

    /// For an interactive transition, between 0 and 1.
    virtual void updateInteractiveTransition(double percentComplete) = 0;
    virtual void finishInteractiveTransition() = 0;
    virtual void cancelInteractiveTransition() = 0;

    /// The animator calls it once, when its views have come to rest.
    virtual void completeTransition(bool didComplete) = 0;
};

/// Moves the views of a transition.
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;

    virtual TimeInterval transitionDuration(UIViewControllerContextTransitioning* context) const = 0;
    virtual void animateTransition(UIViewControllerContextTransitioning& context) = 0;

    /// With one, the changes of others that go along with the transition run on it, so that they scrub and
    /// reverse with it.
    virtual Ref<UIViewPropertyAnimator>
    interruptibleAnimatorForTransition(UIViewControllerContextTransitioning&) {
        return nullptr;
    }

    virtual void animationEnded(bool /*transitionCompleted*/) {}
};

/// Drives a transition instead of letting its animator run on its own.
class UIViewControllerInteractiveTransitioning {
public:
    virtual ~UIViewControllerInteractiveTransitioning() = default;

    virtual void startInteractiveTransition(UIViewControllerContextTransitioning& context) = 0;

    /// Whether the transition starts under a finger, or runs on its own until the interaction takes it.
    virtual bool wantsInteractiveStart() const { return true; }
};

/// Chooses the objects that present and dismiss a controller. Every answer may be none, for the platform's.
class UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;

    virtual Ref<UIViewControllerAnimatedTransitioning> animationControllerForPresentedController(
        UIViewController& /*presented*/, UIViewController& /*presenting*/, UIViewController& /*source*/) {
        return nullptr;
    }
    virtual Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(UIViewController& /*dismissed*/) {
        return nullptr;
    }
    virtual Ref<UIViewControllerInteractiveTransitioning>
    interactionControllerForPresentation(UIViewControllerAnimatedTransitioning& /*animator*/) {
        return nullptr;
    }
    virtual Ref<UIViewControllerInteractiveTransitioning>
    interactionControllerForDismissal(UIViewControllerAnimatedTransitioning& /*animator*/) {
        return nullptr;
    }
    /// Asked only for the custom style.
    virtual Ref<UIPresentationController> presentationControllerForPresentedViewController(
        UIViewController& /*presented*/, UIViewController* /*presenting*/, UIViewController& /*source*/) {
        return nullptr;
    }
};

} // namespace platform
