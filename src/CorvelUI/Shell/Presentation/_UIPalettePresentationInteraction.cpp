/*
 * Turns gestures on the palette, or direct calls, into presentations of the card and follows each
 * transition to its end. A tap or pan leads to _performPresentationAnimated(), which presents the
 * delegate's controller with this object as its transitioning delegate. The platform then gets
 * this same object as animation and interaction controller, and startInteractiveTransition()
 * gathers the donated views and makes the animation; animationEnded() clears up. While animation_
 * is set no gesture begins, isPresenting_ bars a second presentation, and presented_ tells whether
 * the card is up or on its way.
 */
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationInteraction.h"

#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include <cmath>

namespace corvel {
namespace {

constexpr double epsilon = 2.220446049250313e-16;

} // namespace

void _UIPalettePresentationInteraction::init() {
    Object::init();
    tapAction_ = tap_->addTarget(weakly(this, &_UIPalettePresentationInteraction::_tapGestureRecognized));
    panAction_ = pan_->addTarget(weakly(this, &_UIPalettePresentationInteraction::_panGestureRecognized));
    pan_->maximumNumberOfTouches = 1;
    pan_->_setHysteresis(panHysteresis);
    // Weak, because this object owns both recognizers and a strong reference back would make a
    // cycle.
    tap_->delegate = WeakRef<UIGestureRecognizerDelegate>(retained(this));
    pan_->delegate = WeakRef<UIGestureRecognizerDelegate>(retained(this));
}

// Has to run before didMoveToView(), which overwrites view_: only here can the old view still be
// found to take the recognizers off it.
void _UIPalettePresentationInteraction::willMoveToView(UIView* view) {
    const Ref<UIView> current = view_.lock();
    if (view == current.get() || !current)
        return;
    current->removeGestureRecognizer(*tap_);
    current->removeGestureRecognizer(*pan_);
}

// The same view again changes nothing; null leaves the interaction detached.
void _UIPalettePresentationInteraction::didMoveToView(UIView* view) {
    if (view == view_.lock().get())
        return;
    view_ = retained(view);
    if (!view)
        return;
    view->addGestureRecognizer(tap_);
    view->addGestureRecognizer(pan_);
}

void _UIPalettePresentationInteraction::attachTo(UIView& view) {
    willMoveToView(&view);
    didMoveToView(&view);
}

std::vector<Ref<UIViewController>> _UIPalettePresentationInteraction::coordinatedViewControllers() {
    const Ref<_UIPalettePresentationInteractionDelegate> delegate = delegate_.lock();
    return delegate ? delegate->coordinatedViewControllersForPalettePresentationInteraction(*this)
                    : std::vector<Ref<UIViewController>>();
}

// MARK: Gestures

bool _UIPalettePresentationInteraction::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    // While an animation runs, nothing may begin. Otherwise the tap begins freely, and only the
    // pan goes on to the direction test.
    if (&recognizer != pan_.get() || animation_)
        return !animation_ && &recognizer != pan_.get();
    // Only a movement up, and more up than sideways by two to one, opens the card.
    const CGPoint translation = pan_->translationInView(pan_->view());
    // The upward part has to exceed half the sideways part: (10, -8) begins, as 8 is over 5; (20,
    // -8) does not, as 8 is not over 10; (0, 8) is refused for going down.
    const double dy = translation.y, dx = translation.x;
    return std::abs(dy) > epsilon && std::abs(dy) > std::abs(0.5 * dx) && dy < epsilon;
}

bool _UIPalettePresentationInteraction::gestureRecognizerShouldRecognizeSimultaneously(
    UIGestureRecognizer& recognizer, UIGestureRecognizer&) {
    // The pan answers no, so it runs beside another recognizer only if that one's own delegate
    // allows it.
    return &recognizer != pan_.get();
}

void _UIPalettePresentationInteraction::_tapGestureRecognized(UIGestureRecognizer& recognizer) {
    if (recognizer.state() != UIGestureRecognizerState::ended || animation_)
        return;
    // Set before presenting, since the platform reads it through wantsInteractiveStart() as the
    // transition begins.
    initiallyInteractive_ = false;
    _performPresentationAnimated(true, nullptr);
}

void _UIPalettePresentationInteraction::_panGestureRecognized(UIGestureRecognizer& recognizer) {
    // Only began counts here; after that the animation follows the pan itself.
    if (recognizer.state() != UIGestureRecognizerState::began || animation_)
        return;
    // Only the size of the vertical speed matters: -250 is below 400 and starts under the finger,
    // -900 runs by itself.
    const CGPoint velocity = pan_->velocityInView(view());
    // A slow pan opens the card under the finger; a flick opens it all the way.
    initiallyInteractive_ = std::abs(velocity.y) < interactiveStartSpeed;
    _performPresentationAnimated(true, nullptr);
}

// MARK: Presenting and dismissing

void _UIPalettePresentationInteraction::_performPresentationAnimated(bool, Block completion) {
    // This and the next two early returns drop the completion without running it.
    if (isPresenting_)
        return;
    const Ref<_UIPalettePresentationInteractionDelegate> delegate = delegate_.lock();
    if (!delegate)
        return;
    UIViewController& presenting = delegate->presentingViewControllerForPalettePresentationInteraction(*this);
    const Ref<UIViewController> presented =
        delegate->presentedViewControllerForPalettePresentationInteraction(*this);
    if (!presented)
        return;
    // Raised before the call, so that a second request arriving during it is turned away.
    isPresenting_ = true;
    presented->_setOverrideTransitioningDelegate(
        WeakRef<UIViewControllerTransitioningDelegate>(retained(this)));
    presenting.presentViewController(presented, true,
                                     [self = weak(this), completion = std::move(completion)] {
                                         if (const auto interaction = self.lock())
                                             interaction->isPresenting_ = false;
                                         if (completion)
                                             completion();
                                     });
    // As in UIKit, a presentation that got under way gives the controller a coordinator, so a
    // missing one tells that none began.
    UIViewControllerTransitionCoordinator* coordinator = presented->transitionCoordinator();
    if (!coordinator) {
        // Refused: nothing is on its way, and the card must stay free to open.
        isPresenting_ = false;
        return;
    }
    if (_UICardStackPresentationController* card = cardStackPresentationController(*presented))
        card->setShouldAnimatePresentedCorners(true);
    // Remembered only once the presentation is under way. From here on presentAnimated() no longer
    // presents but waits for this one.
    presented_ = presented;
    // A cancelled presentation leaves no card up, so both marks are cleared for the next attempt.
    // The comparison keeps a different controller, presented in the meantime, from being
    // forgotten.
    coordinator->animateAlongsideTransition(nullptr,
                                            [self = weak(this), card = WeakRef<UIViewController>(presented)](
                                                UIViewControllerTransitionCoordinator* context) {
                                                const auto interaction = self.lock();
                                                if (!interaction || !context->isCancelled())
                                                    return;
                                                interaction->isPresenting_ = false;
                                                if (interaction->presented_ == card.lock())
                                                    interaction->presented_ = nullptr;
                                            });
}

void _UIPalettePresentationInteraction::presentAnimated(bool animated, Block completion) {
    if (!presented_)
        return _performPresentationAnimated(animated, std::move(completion));
    if (!completion)
        return;
    if (UIViewControllerTransitionCoordinator* coordinator = presented_->transitionCoordinator())
        coordinator->animateAlongsideTransition(nullptr, [completion](auto*) { completion(); });
    else
        completion();
}

void _UIPalettePresentationInteraction::dismissAnimated(bool animated, Block completion) {
    if (!presented_) {
        if (completion)
            completion();
        return;
    }
    const Ref<UIViewController> presented = presented_;
    // Noted beforehand, because the dismissal changes it. As in UIKit, dismissing a controller
    // that presents another closes only that other one, so the card then needs a second dismissal.
    const bool showsAnother = presented->presentedViewController() != nullptr;
    presented->dismissViewControllerAnimated(
        animated, [card = WeakRef<UIViewController>(presented), showsAnother, animated, completion] {
            const Ref<UIViewController> controller = card.lock();
            // The second call takes the completion along, and the return keeps it from running
            // here too. If the card is gone or no longer presented, nothing is left to close and
            // the completion runs directly.
            if (showsAnother && controller && controller->presentingViewController())
                return controller->dismissViewControllerAnimated(animated, completion);
            if (completion)
                completion();
        });
    if (UIViewControllerTransitionCoordinator* coordinator = presented->transitionCoordinator()) {
        coordinator->animateAlongsideTransition(
            nullptr, [self = weak(this), card = WeakRef<UIViewController>(presented)](
                         UIViewControllerTransitionCoordinator* context) {
                const auto interaction = self.lock();
                const Ref<UIViewController> controller = card.lock();
                // Only the card's own going counts: closing what it shows leaves it up.
                const auto* transition = context->transitionContext();
                // When the card showed another controller, from is that controller and presented_
                // stays. The card's own dismissal, the second one, then clears it through
                // animationEnded().
                if (interaction && !context->isCancelled() && controller && transition &&
                    transition->viewControllerForKey(UITransitionContextKey::from) == controller.get() &&
                    interaction->presented_ == controller)
                    interaction->presented_ = nullptr;
            });
    }
}

// MARK: Transitions

Ref<UIViewControllerAnimatedTransitioning>
_UIPalettePresentationInteraction::animationControllerForPresentedController(UIViewController&,
                                                                             UIViewController&,
                                                                             UIViewController&) {
    // Noted here for startInteractiveTransition(), which hands the direction on to the animation.
    isDismissal_ = false;
    return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
}

Ref<UIViewControllerAnimatedTransitioning>
_UIPalettePresentationInteraction::animationControllerForDismissedController(UIViewController&) {
    isDismissal_ = true;
    return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
}

// Never null, because animateTransition() is empty: without an interaction controller no animation
// would be made, not even for a tap.
Ref<UIViewControllerInteractiveTransitioning>
_UIPalettePresentationInteraction::interactionControllerForPresentation(
    UIViewControllerAnimatedTransitioning&) {
    return Ref<UIViewControllerInteractiveTransitioning>(retained(this));
}

Ref<UIViewControllerInteractiveTransitioning>
_UIPalettePresentationInteraction::interactionControllerForDismissal(UIViewControllerAnimatedTransitioning&) {
    return Ref<UIViewControllerInteractiveTransitioning>(retained(this));
}

// Gives 0 until startInteractiveTransition() has made the animation, and again after
// animationEnded().
TimeInterval
_UIPalettePresentationInteraction::transitionDuration(UIViewControllerContextTransitioning*) const {
    return animation_ ? animation_->animator()->duration() : 0;
}

Ref<UIViewPropertyAnimator>
_UIPalettePresentationInteraction::interruptibleAnimatorForTransition(UIViewControllerContextTransitioning&) {
    return animation_ ? animation_->animator() : nullptr;
}

void _UIPalettePresentationInteraction::startInteractiveTransition(
    UIViewControllerContextTransitioning& context) {
    std::vector<Ref<UIViewController>> participants{
        retained(context.viewControllerForKey(UITransitionContextKey::from)),
        retained(context.viewControllerForKey(UITransitionContextKey::to))};
    for (Ref<UIViewController>& coordinated : coordinatedViewControllers())
        participants.push_back(std::move(coordinated));
    // Plain pointers in the order from, to, coordinated; participants keeps the controllers alive
    // while these are in use.
    std::vector<Object*> donors;
    for (const Ref<UIViewController>& participant : participants)
        donors.push_back(participant.get());
    DonationItems items = _UIPresentationDonationItemsFromDonors(donors, context);
    // Transitions that do not start under a finger are made here too; the animation asks the
    // context which kind it is. It sets itself up while being made, so animation_ is not yet set
    // for code called from there.
    animation_ = make<_UIPalettePresentationAnimation>(*this, context, pan_, isDismissal_, std::move(items));
}

// The direction is read before it is reset. A completed dismissal forgets the card, while a
// cancelled one leaves presented_ in place. Only an opening pan raises initiallyInteractive_, so
// clearing it lets a later dismissal start by itself.
void _UIPalettePresentationInteraction::animationEnded(bool transitionCompleted) {
    if (transitionCompleted && isDismissal_)
        presented_ = nullptr;
    animation_ = nullptr;
    initiallyInteractive_ = false;
    isDismissal_ = false;
}

} // namespace corvel
