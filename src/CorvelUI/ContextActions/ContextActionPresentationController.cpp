/*
 * Fades a dimming view in behind a context-action sheet and out again, in step with the sheet's
 * own transition. For an orb presentation it also moves the status bar into the container, beneath
 * the dimming view, and hands it back to the screen once the sheet is gone or its presentation is
 * cancelled. Both transitions do their extra work only when the presented controller is a
 * ContextActionsViewController.
 */
#include "CorvelUI/ContextActions/ContextActionPresentationController.h"

#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "Platform/UI/Application/UIApplication.h"

namespace corvel {

ContextActionPresentationController::ContextActionPresentationController(UIViewController& presented,
                                                                         UIViewController* presenting)
    : UIPresentationController(presented, presenting), backgroundView_(make<UIVisualEffectView>()) {
    backgroundView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    backgroundView_->setBackgroundColor(dimmingColor);
}

void ContextActionPresentationController::presentationTransitionWillBegin() {
    UIPresentationController::presentationTransitionWillBegin();
    auto* sheet = dynamic_cast<ContextActionsViewController*>(presentedViewController());
    UIView* container = containerView();
    if (!sheet || !container)
        return;
    UIStatusBar& statusBar = UIApplication::shared().statusBar();
    const bool isOrb = sheet->isOrbPresentation();
    container->addSubview(backgroundView_);
    backgroundView_->setFrame(container->bounds());
    backgroundView_->setAlpha(0);
    // Lying below the dimming view, the status bar is dimmed along with the content behind the
    // sheet.
    if (isOrb)
        container->insertSubviewBelow(retained(&statusBar), *backgroundView_);
    UIViewControllerTransitionCoordinator* coordinator = sheet->transitionCoordinator();
    if (!coordinator)
        return;
    coordinator->animateAlongsideTransition(
        [background = backgroundView_](UIViewControllerTransitionCoordinator*) {
            // Looked up when the animation block runs, so a background that has been made clear by
            // then stays at alpha 0.
            if (background->backgroundColor() != UIColor::clear())
                background->setAlpha(1);
        },
        [background = backgroundView_](UIViewControllerTransitionCoordinator* context) {
            // A cancelled presentation gets no dismissal to clean up after it, so the status bar
            // and the dimming are undone here.
            if (context && context->isCancelled()) {
                UIApplication::shared()._returnStatusBarToScreen();
                background->setAlpha(0);
            }
        });
}

void ContextActionPresentationController::dismissalTransitionWillBegin() {
    UIPresentationController::dismissalTransitionWillBegin();
    auto* sheet = dynamic_cast<ContextActionsViewController*>(presentedViewController());
    if (!sheet)
        return;
    // Read now and captured by value, so the completion need not touch the sheet after its
    // dismissal.
    const bool isOrb = sheet->isOrbPresentation();
    UIViewControllerTransitionCoordinator* coordinator = sheet->transitionCoordinator();
    if (!coordinator)
        return;
    // The blocks hold the background view and a copy of the dismissal animations, not this
    // controller; animations set after this point are not run by this dismissal.
    coordinator->animateAlongsideTransition(
        [background = backgroundView_,
         animations = dismissalAnimations_](UIViewControllerTransitionCoordinator*) {
            background->setAlpha(0);
            if (animations)
                animations();
        },
        [isOrb](UIViewControllerTransitionCoordinator* context) {
            // If the dismissal is cancelled the sheet stays up, so the status bar stays in the
            // container. A null context counts as finished.
            if (isOrb && !(context && context->isCancelled()))
                UIApplication::shared()._returnStatusBarToScreen();
        });
}

} // namespace corvel
