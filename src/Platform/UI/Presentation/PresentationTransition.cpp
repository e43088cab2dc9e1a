/*
 * Carries one presentation or dismissal from start to end. start() prepares the views, opens the
 * appearance calls, and chooses and runs an animator, which reports back through
 * completeTransition(). finish() then closes the appearance calls, tells those who wait, and
 * either leaves the presentation standing or takes it apart with unlink(). Flags let each half run
 * only once, and an end reported too early is kept until start() has done its part. Where the
 * presenting view belongs is noted before it is moved, so that it can be put back.
 */
#include "Platform/UI/Presentation/PresentationTransition.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Presentation/UIDefaultTransitionAnimator.h"

namespace platform {

PresentationTransition::PresentationTransition(Kind kind, UIViewController& presented,
                                               UIViewController& presenting, bool animated, Block completion)
    : kind_(kind), presented_(retained(&presented)), presenting_(retained(&presenting)),
      isAnimated_(animated), completion_(std::move(completion)) {}

PresentationTransition::~PresentationTransition() = default;

// One counter for all transitions, handed out by reference to be raised and lowered. Above zero,
// schedule() starts at once instead of on a later turn of the run loop.
int& PresentationTransition::nonDeferringDepth() {
    static int depth = 0;
    return depth;
}

void PresentationTransition::schedule() {
    if (nonDeferringDepth() > 0)
        return start();
    // The block holds a strong reference, so the transition lives at least until it has started.
    RunLoop::main().post([self = retained(this)] { self->start(); });
}

UIPresentationController& PresentationTransition::presentation() const {
    // Once start() has set the active controller, the answer no longer depends on the presented
    // controller's link, which unlink() clears.
    return active_ ? *active_ : *presented_->presentationController()->_activePresentationController();
}

// MARK: Starting

void PresentationTransition::start() {
    if (hasStarted_)
        return;
    hasStarted_ = true;
    // Handlers and unlink() may let go of the other references while this method still uses its
    // members.
    const Ref<PresentationTransition> keepAlive = retained(this);
    if (kind_ == Kind::presentation && !prepareViews()) {
        logInfo("A presentation was refused: the presenting controller's view is in no window");
        // Those waiting for the end hear of it as called off.
        isCancelled_ = hasFinished_ = true;
        // The list is emptied before any handler runs, so one that adds another does not change
        // the list being walked.
        for (const Handler& completion : std::exchange(completions_, {}))
            completion(this);
        // This also drops the caller's completion block without running it, since nothing was
        // presented.
        unlink();
        return;
    }
    // Has to follow prepareViews(), which may put an adapted controller in the place of the
    // original one.
    active_ = retained(&presentation());
    container_ = retained(active_->containerView());
    beginAppearance();
    // The controller that now has the say may not take the interface's orientation; the view that was on
    // screen keeps its look while the interface turns under it.
    UIViewController* from = viewControllerForKey(UITransitionContextKey::from);
    UIApplication::shared()._updateInterfaceOrientationForTransition(from ? from->viewIfLoaded() : nullptr);
    // Comes after beginAppearance(), which may just have put the presenting view back, and before
    // an animator gets the chance to move it.
    if (kind_ == Kind::dismissal)
        rememberPresentersHome();
    UIPresentationController& controller = presentation();
    if (kind_ == Kind::presentation) {
        controller.presentationTransitionWillBegin();
        // The controller may have placed the view itself in the call above. If not, the view gets
        // its final frame first and without animation, so the animator finds it already laid out.
        if (UIView* view = controller.presentedView();
            view && view->superview() != controller.containerView()) {
            UIView::performWithoutAnimation(
                [&] { view->setFrame(controller.frameOfPresentedViewInContainerView()); });
            controller.containerView()->addSubview(retained(view));
        }
    } else {
        controller.dismissalTransitionWillBegin();
    }

    chooseAnimator();
    hasChosenAnimator_ = true;
    // While this is set, completeTransition() only notes the result, so that the transition is not
    // torn down under the animator's own call.
    isRunningAnimations_ = true;
    const auto run = [&] {
        if (interaction_)
            interaction_->startInteractiveTransition(*this);
        else
            animator_->animateTransition(*this);
        // Asked for whichever of the two drives the transition, and before the waiting changes
        // run, so that those can join it.
        interruptibleAnimator_ = animator_->interruptibleAnimatorForTransition(*this);
        for (Handler& animation : std::exchange(animations_, {}))
            runAlongside(std::move(animation));
    };
    if (isAnimated_)
        run();
    else
        UIView::performWithoutAnimation(run);
    // Cleared before the animator is sent to its end below, so that a completion reported from
    // there can finish the transition directly.
    isRunningAnimations_ = false;

    // Without animation, the animator still runs, but to its end at once.
    if (!isAnimated_ && interruptibleAnimator_ &&
        interruptibleAnimator_->state() == UIViewAnimatingState::active)
        interruptibleAnimator_->finishAnimation(UIViewAnimatingPosition::end);
    // An animator that calls completeTransition(true) from within animateTransition() ends up
    // here. If the transition has finished in the meantime, finish() does nothing.
    if (pendingCompletion_)
        finish(*pendingCompletion_);
}

bool PresentationTransition::prepareViews() {
    UIPresentationController& original = *presented_->presentationController();
    // Looks whether the view is loaded before asking for it, so that the check does not itself
    // load a view. Without a window nothing is changed and the presentation is refused.
    UIWindow* window = presenting_->isViewLoaded() ? presenting_->view()->window() : nullptr;
    if (!window)
        return false;
    const Ref<UIPresentationController> active =
        original._presentationControllerForTraitCollection(window->traitCollection());
    // Null stands for no adaptation, where the original controller serves as it is.
    original.adapted_ = active.get() == &original ? nullptr : active;
    presented_->setOverrideTraitCollection(active->overrideTraitCollection());
    active->_initViewHierarchyForPresentationSuperview(*window);
    return true;
}

void PresentationTransition::beginAppearance() {
    const bool presenting = kind_ == Kind::presentation;
    // Asked once and kept, so that the appearance calls at the end match those made here even if
    // the controller's answer changes meanwhile.
    presentingChangesAppearance_ = presentation().shouldRemovePresentersView();
    if (presenting)
        presented_->isBeingPresented_ = true;
    else
        presented_->isBeingDismissed_ = true;
    presented_->beginAppearanceTransition(presenting, isAnimated_);
    if (!presentingChangesAppearance_)
        return;
    // The presentation took the presenting view out of the window when it ended. For the dismissal
    // it has to be back before it is told that it will appear.
    if (!presenting && presenting_->isViewLoaded() && !presenting_->view()->superview()) {
        UIPresentationController& controller = presentation();
        UIView& container = *controller.containerView();
        const Ref<UIView> home = controller.presentersHome_.lock();
        const Ref<UIView> view = presenting_->view();
        UIView::performWithoutAnimation([&] {
            if (home) {
                view->setFrame(controller.presentersFrame_);
                // Siblings may have gone since the index was noted: an index of 3 with one sibling
                // left becomes 1, the end of the list.
                home->insertSubview(view, std::min(controller.presentersIndex_, home->subviews().size()));
            } else {
                // With the old superview gone, the view goes directly beneath the container, in
                // the same frame.
                view->setFrame(container.frame());
                container.superview()->insertSubviewBelow(view, container);
            }
        });
    }
    // The presenting controller moves the opposite way: it disappears in a presentation and
    // appears in a dismissal.
    presenting_->beginAppearanceTransition(!presenting, isAnimated_);
}

void PresentationTransition::chooseAnimator() {
    const WeakRef<UIViewControllerTransitioningDelegate> reference = presented_->transitioningDelegate();
    // The strong reference keeps the delegate alive through both questions below.
    const Ref<UIViewControllerTransitioningDelegate> delegate = reference.lock();
    if (delegate) {
        animator_ =
            kind_ == Kind::presentation
                ? delegate->animationControllerForPresentedController(*presented_, *presenting_, *presenting_)
                : delegate->animationControllerForDismissedController(*presented_);
    }
    // Reached without a delegate as well as with one that offers no animator, so there is an
    // animator from here on.
    if (!animator_)
        animator_ = make<UIDefaultTransitionAnimator>(kind_ == Kind::dismissal);
    // Follows the choice of animator because the delegate is asked about that very animator.
    if (delegate) {
        interaction_ = kind_ == Kind::presentation
                           ? delegate->interactionControllerForPresentation(*animator_)
                           : delegate->interactionControllerForDismissal(*animator_);
    }
    // Only records whether the transition begins interactively. start() goes by the interaction
    // object itself and lets it drive even when this is false.
    isInteractive_ = interaction_ && interaction_->wantsInteractiveStart();
}

// MARK: Alongside

TimeInterval PresentationTransition::transitionDuration() const {
    if (!isAnimated_)
        return 0;
    return animator_ ? animator_->transitionDuration(const_cast<PresentationTransition*>(this)) : 0;
}

void PresentationTransition::animateAlongsideTransition(Handler animation, Handler completion) {
    // Stored before the test for the end, so that a handler called by finish() can still add
    // another, which the loop there picks up.
    if (completion)
        completions_.push_back(std::move(completion));
    if (!animation || hasFinished_)
        return;
    // Until the animator has been chosen and has set the views on their way, there is neither a duration
    // nor a final frame to read: the change waits for them, as one added before the start does.
    if (!hasChosenAnimator_ || (isRunningAnimations_ && !interruptibleAnimator_))
        animations_.push_back(std::move(animation));
    else
        runAlongside(std::move(animation));
}

void PresentationTransition::runAlongside(Handler animation) {
    // The weak reference keeps a block that waits in an animator from holding the transition. If
    // the transition is gone, the change is skipped.
    const auto block = [animation = std::move(animation), self = weak(this)] {
        if (const Ref<PresentationTransition> transition = self.lock())
            animation(transition.get());
    };
    if (!isAnimated_)
        return UIView::performWithoutAnimation(block);
    // Joining the animator lets the change follow it when it is paused or turned round. Without
    // one, the change runs as an animation of its own with the same duration.
    if (interruptibleAnimator_)
        return interruptibleAnimator_->addAnimations(block);
    UIView::animate(transitionDuration(), block);
}

// MARK: Context

UIView& PresentationTransition::containerView() const {
    return container_ ? *container_ : *presentation().containerView();
}

UIViewController* PresentationTransition::viewControllerForKey(UITransitionContextKey key) const {
    const bool isTo = key == UITransitionContextKey::to;
    // In a presentation the presented controller is the "to" side and the presenting one the
    // "from" side. In a dismissal both comparisons turn, so "from" gives false == false and again
    // the presented controller.
    return (kind_ == Kind::presentation) == isTo ? presented_.get() : presenting_.get();
}

UIView* PresentationTransition::viewForKey(UITransitionContextKey key) const {
    // The presented controller's own presentation controller may choose them, or the one that stands in it.
    for (const UIPresentationController* chooser : {presented_->presentationController(), &presentation()}) {
        const auto& custom = key == UITransitionContextKey::from
                                 ? chooser->_customFromViewForCurrentTransition
                                 : chooser->_customToViewForCurrentTransition;
        if (custom)
            return custom();
    }
    UIViewController* controller = viewControllerForKey(key);
    if (controller == presented_.get())
        return presentation().presentedView();
    // The presenting view takes part only when it leaves the window or comes back to it.
    return presentingChangesAppearance_ && presenting_->isViewLoaded() ? presenting_->view().get() : nullptr;
}

CGRect PresentationTransition::initialFrameForViewController(const UIViewController& controller) const {
    // An empty rectangle means that there is no such frame: before a presentation the presented
    // view has no place in the container yet, just as it has no final one after a dismissal.
    if (&controller == presented_.get())
        return kind_ == Kind::dismissal ? presentation().frameOfPresentedViewInContainerView() : CGRect();
    return containerView().bounds();
}

CGRect PresentationTransition::finalFrameForViewController(const UIViewController& controller) const {
    if (&controller == presented_.get())
        return kind_ == Kind::presentation ? presentation().frameOfPresentedViewInContainerView() : CGRect();
    return containerView().bounds();
}

// Only notes the decision. The transition goes on until completeTransition() is called, and
// finish() then sets the cancelled flag from that result.
void PresentationTransition::finishInteractiveTransition() {
    isInteractive_ = false;
    isCancelled_ = false;
}

void PresentationTransition::cancelInteractiveTransition() {
    isInteractive_ = false;
    isCancelled_ = true;
}

// MARK: Ending

void PresentationTransition::completeTransition(bool didComplete) {
    // The first report counts and later ones are ignored, also while the first is still waiting.
    if (hasFinished_ || pendingCompletion_)
        return;
    // Before the start there is nothing to close. start() still runs in full and takes up the
    // noted result at its end.
    if (isRunningAnimations_ || !hasStarted_) {
        pendingCompletion_ = didComplete;
        return;
    }
    finish(didComplete);
}

void PresentationTransition::finish(bool completed) {
    if (hasFinished_)
        return;
    // Set before anything is called, so that a handler that reports the end again changes nothing.
    hasFinished_ = true;
    const Ref<PresentationTransition> keepAlive = retained(this);
    isCancelled_ = !completed;
    isInteractive_ = false;
    // Held for the whole method, because unlink() clears the presented controller's own link to
    // its presentation controller.
    const Ref<UIPresentationController> controller = retained(&presentation());

    endAppearance(completed);
    if (kind_ == Kind::presentation)
        controller->presentationTransitionDidEnd(completed);
    else
        controller->dismissalTransitionDidEnd(completed);
    // One that is told of the end may wait for it again, as a dismissal further down the chain does.
    while (!completions_.empty()) {
        for (const Handler& completion : std::exchange(completions_, {}))
            completion(this);
    }

    // Has to come before the container is removed, or a presenting view borrowed into it would
    // leave the window with it.
    if (kind_ == Kind::dismissal)
        returnPresentersViewHome();
    // Taken out before unlink(), which would clear it.
    const Block completion = std::exchange(completion_, nullptr);
    // True for a completed dismissal (false != true) and for a cancelled presentation (true !=
    // false). In the other two cases the presented controller stays on screen.
    const bool endsPresentation = (kind_ == Kind::presentation) != completed;
    if (endsPresentation) {
        if (UIView* container = controller->containerView())
            container->removeFromSuperview();
        unlink();
    } else if (presented_->transition_.get() == this) {
        presented_->transition_ = nullptr;
    }
    // Runs only for a transition that was carried through, and after the links are settled, so
    // that the block sees the final state.
    if (completion && completed)
        completion();
    // Emptied before the call, so that the animator is told of the end once and is no longer held
    // by the transition.
    if (const Ref<UIViewControllerAnimatedTransitioning> animator = std::exchange(animator_, nullptr))
        animator->animationEnded(completed);
    interaction_ = nullptr;
    interruptibleAnimator_ = nullptr;
    animations_.clear();
    if (!endsPresentation) {
        // What changed while the transition ran, the presentation now catches up with.
        if (UIView* container = controller->containerView())
            container->setNeedsLayout();
        presented_->presentationController()->_updateAdaptation();
    }
}

void PresentationTransition::rememberPresentersHome() {
    UIView* view = presenting_->viewIfLoaded();
    if (!view || !view->superview())
        return;
    // Noted on the transition itself, for an animator that borrows the view. The note on the
    // presentation controller serves the longer time between a presentation and its dismissal.
    presentersHome_ = retained(view->superview());
    presentersIndex_ = view->indexInSuperview();
    presentersFrame_ = view->frame();
}

void PresentationTransition::returnPresentersViewHome() {
    // An animator may borrow the presenting view for a dismissal, putting it in the container that is about
    // to go; it goes back to where it was.
    UIView* view = presenting_->viewIfLoaded();
    const Ref<UIView> home = presentersHome_.lock();
    UIView* container = presentation().containerView();
    // Does nothing when the view is already home, or has been moved somewhere outside the
    // container, where it is not about to vanish.
    if (!view || !home || !container || view->superview() == home.get() ||
        !view->isDescendantOfView(*container))
        return;
    // Holds the view while it is in no superview.
    const Ref<UIView> keepAlive = retained(view);
    UIView::performWithoutAnimation([&] {
        view->removeFromSuperview();
        view->setFrame(presentersFrame_);
        home->insertSubview(keepAlive, std::min(presentersIndex_, home->subviews().size()));
    });
}

void PresentationTransition::endAppearance(bool completed) {
    const bool presenting = kind_ == Kind::presentation;
    // A cancelled presentation has told the presented controller that it will appear. It now hears
    // that it will disappear, and the end call below closes that instead.
    if (!completed) {
        // Called off: whoever was to come goes again, and whoever was to go stays.
        presented_->beginAppearanceTransition(!presenting, false);
        if (presentingChangesAppearance_)
            presenting_->beginAppearanceTransition(presenting, false);
    }
    presented_->endAppearanceTransition();
    if (presentingChangesAppearance_) {
        // True for a completed presentation and for a cancelled dismissal, where the view put back
        // by beginAppearance() has to go out again.
        const bool presenterLeaves = presenting == completed;
        if (presenterLeaves && presenting_->isViewLoaded() && presenting_->view()->superview()) {
            UIPresentationController& controller = presentation();
            UIView& view = *presenting_->view();
            // beginAppearance() reads these three when the dismissal comes, so they must be noted
            // while the view still has its superview.
            controller.presentersHome_ = retained(view.superview());
            controller.presentersIndex_ = view.indexInSuperview();
            controller.presentersFrame_ = view.frame();
            view.removeFromSuperview();
        }
        presenting_->endAppearanceTransition();
    }
    // Cleared after the end calls, so that code running in those can still tell a presentation
    // from a dismissal.
    presented_->isBeingPresented_ = false;
    presented_->isBeingDismissed_ = false;
}

void PresentationTransition::unlink() {
    // Clearing the presented controller's transition below may drop the last other reference to
    // this object.
    const Ref<PresentationTransition> keepAlive = retained(this);
    // Cleared only if it still points to this controller, so that a link to another one survives.
    if (presenting_->presented_ == presented_)
        presenting_->presented_ = nullptr;
    presented_->presenting_ = nullptr;
    presented_->presentationController_ = nullptr;
    // Takes back the traits that prepareViews() set for the time of the presentation.
    presented_->setOverrideTraitCollection({});
    if (presented_->transition_.get() == this)
        presented_->transition_ = nullptr;
    completion_ = nullptr;
}

} // namespace platform
