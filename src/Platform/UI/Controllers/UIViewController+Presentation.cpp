/*
 * Presents one controller over another and takes it away again, and answers questions that depend
 * on what is presented. A presentation climbs to the topmost parent, links that controller with
 * the presented one, gets a presentation controller from the transitioning delegate or from the
 * hooks, and leaves the rest to a scheduled PresentationTransition. Dismissal finds the controller
 * to close, clears what lies above it, and schedules a transition the other way. Both work on
 * presented_, presenting_, presentationController_ and transition_, of which the last three are
 * kept on the presented controller. A controller whose transition_ is set is still moving, and
 * dismissal must not start a second transition on it.
 */
#include "Platform/UI/Controllers/UIViewController.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Presentation/PresentationTransition.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"

namespace platform {
namespace {

/// The controller that presents on behalf of `controller`: the top of its chain of parents.
UIViewController& presentationContext(UIViewController& controller) {
    UIViewController* context = &controller;
    while (context->parentViewController())
        context = context->parentViewController();
    return *context;
}

/// Below `root`, the presented controller that last takes the say over the status bar.
UIStatusBarAppearance* topStatusBarController(UIViewController& root) {
    UIViewController* chosen = &root;
    // The walk goes on to the end of the chain, so a later controller that takes the say beats an
    // earlier one. If root presents A, which takes it, and A presents B, which does not, A is
    // chosen; if both take it, B is.
    for (UIViewController* presented = root.presentedViewController(); presented;
         presented = presented->presentedViewController()) {
        const UIPresentationController* controller = presented->presentationController();
        if (controller && controller->_activePresentationController()
                              ->_shouldPresentedViewControllerControlStatusBarAppearance())
            chosen = presented;
    }
    return chosen;
}

} // namespace

UIViewController::PresentationHooks& UIViewController::presentationHooks() {
    using Presented = UIViewController&;
    // Built on the first call and shared by all controllers, so a replaced hook holds for the
    // whole process. The initializers follow the order of the struct's fields; the first two have
    // the same type, and the compiler would not notice them swapped.
    static NeverDestroyed<PresentationHooks> hooks(PresentationHooks{
        Hook<UIStatusBarAppearance*(UIViewController&)>(topStatusBarController),
        Hook<UIStatusBarAppearance*(UIViewController&)>(topStatusBarController),
        Hook<bool(const UIViewController&)>([](const UIViewController&) { return false; }),
        Hook<Ref<UIPresentationController>(Presented, UIViewController*, UIViewController&)>(
            [](Presented presented, UIViewController* presenting, UIViewController& source) {
                // Without a presenting controller, the source stands in for it.
                return makePresentationControllerForStyle(presented, presenting ? presenting : &source);
            }),
        Hook<void(UIViewController&, UIWindow&, CGFloat, CGFloat)>(
            [](UIViewController& controller, UIWindow& window, CGFloat oldHeight, CGFloat newHeight) {
                controller._windowStatusBarWillChangeHeight(window, oldHeight, newHeight);
            }),
    });
    return *hooks;
}

void UIViewController::_windowStatusBarWillChangeHeight(UIWindow& window, CGFloat, CGFloat) {
    // A view that lies deeper than directly in the window is left to its container, and one that
    // is not loaded is not loaded for this.
    if (view_ && view_->superview() == &window)
        view_->setFrame(window.bounds());
}

void UIViewController::_performWithoutDeferringTransitions(const Block& transitions) {
    // A depth rather than a flag lets calls nest: an inner call that ends does not bring deferring
    // back while an outer one still runs.
    ++PresentationTransition::nonDeferringDepth();
    transitions();
    --PresentationTransition::nonDeferringDepth();
}

bool UIViewController::_isInPopoverPresentation() const {
    for (const UIViewController* controller = this; controller; controller = controller->parent_) {
        // The nearest presentation up the parents decides. A controller shown full screen from
        // within a popover finds its own presentation first and so answers false.
        if (const UIPresentationController* presentation = controller->presentationController_.get())
            return presentation->_activePresentationController()->presentationStyle() ==
                   UIModalPresentationStyle::popover;
    }
    return false;
}

void UIViewController::setPreferredContentSize(CGSize size) {
    // The exchange comes first, so the size is stored even when nothing is presented. Setting the
    // same size again tells no one.
    if (std::exchange(preferredContentSize_, size) == size || !presentationController_)
        return;
    presentationController_->_activePresentationController()->preferredContentSizeDidChange(*this);
}

UIViewController* UIViewController::presentingViewController() const {
    if (presenting_)
        return presenting_;
    return parent_ ? parent_->presentingViewController() : nullptr;
}

WeakRef<UIViewControllerTransitioningDelegate> UIViewController::transitioningDelegate() const {
    // An override whose delegate has gone no longer counts, and the controller's own delegate is
    // used again.
    return overrideTransitioningDelegate_.expired() ? transitioningDelegate_ : overrideTransitioningDelegate_;
}

UIViewControllerTransitionCoordinator* UIViewController::transitionCoordinator() const {
    // The controller's own transition comes first unless it was cancelled, then that of the
    // controller it presents, then whatever the parent finds. The pointer is borrowed from
    // transition_, so callers should not keep it beyond the transition.
    if (transition_ && !transition_->transitionWasCancelled())
        return transition_.get();
    if (presented_ && presented_->transition_)
        return presented_->transition_.get();
    return parent_ ? parent_->transitionCoordinator() : nullptr;
}

void UIViewController::presentViewController(Ref<UIViewController> controller, bool animated,
                                             Block completion) {
    UIViewController& presenting = presentationContext(*this);
    // A controller has one presenter at most and cannot be a child and presented at once. The last
    // test keeps a root from presenting itself, which would make it own itself through presented_.
    if (presenting.presented_ || controller->presenting_ || controller->parent_ ||
        controller.get() == &presenting) {
        logInfo("A presentation was refused: " + presenting.className() + " already presents, or " +
                controller->className() + " is already shown");
        return; // The completion is released unrun.
    }
    // What it presented would stay behind, over nothing, once the presenter has gone.
    if (presenting.transition_ && presenting.transition_->kind() == PresentationTransition::Kind::dismissal) {
        logInfo("A presentation was refused: " + presenting.className() + " is going away");
        return;
    }
    const bool wantsCustom = presentationHooks()._requiresCustomPresentationController(*controller);
    Ref<UIPresentationController> presentationController;
    if (controller->modalPresentationStyle_ == UIModalPresentationStyle::custom || wantsCustom) {
        // The delegate is told both the presenting controller, which is the top parent, and this
        // one, which asked. Without a delegate, or when it returns null, the hook below chooses
        // even for the custom style.
        if (const auto delegate = controller->transitioningDelegate().lock())
            presentationController =
                delegate->presentationControllerForPresentedViewController(*controller, &presenting, *this);
    }
    if (!presentationController)
        presentationController = presentationHooks()._presentationControllerForPresentedController(
            *controller, &presenting, *this);

    // The presenter owns the presented controller; the link back is a plain pointer, which the
    // presenter's destructor clears.
    presenting.presented_ = controller;
    controller->presenting_ = &presenting;
    controller->presentationController_ = std::move(presentationController);
    controller->transition_ = make<PresentationTransition>(
        PresentationTransition::Kind::presentation, *controller, presenting, animated, std::move(completion));
    // Held locally so that the transition outlives this call even if transition_ is cleared
    // meanwhile: schedule may start it at once inside _performWithoutDeferringTransitions.
    const Ref<PresentationTransition> transition = controller->transition_;
    // Goes to the controller that asked, not to the top parent. It has to come before schedule,
    // which may already start the transition.
    _preparePresentationControllerForPresenting(*controller->presentationController_);
    transition->schedule();
}

void UIViewController::dismissViewControllerAnimated(bool animated, Block completion) {
    // What this controller presents is preferred to the controller itself. If A presents B and B
    // presents C, dismissing on B closes C, and dismissing on B again, once C has gone, closes B.
    Ref<UIViewController> dismissed = presented_;
    if (!dismissed && presenting_)
        dismissed = retained(this);
    if (!dismissed) {
        if (parent_)
            return parent_->dismissViewControllerAnimated(animated, std::move(completion));
        // With nothing to close anywhere up the parents, the completion runs at once, within this
        // call.
        if (completion)
            completion();
        return;
    }
    if (dismissed->transition_) {
        logInfo("A dismissal was refused: " + dismissed->className() + " is still in a transition");
        return;
    }
    // Whatever the dismissed controller presents goes first, at once. One still coming or going, however far
    // up the chain, is let finish first: left there, it would stay on screen over nothing.
    UIViewController* moving = dismissed->presented_.get();
    // Stops at the nearest controller above the dismissed one that is in a transition, or at null
    // when the chain is at rest.
    while (moving && !moving->transition_)
        moving = moving->presented_.get();
    if (moving) {
        moving->transition_->animateAlongsideTransition(
            nullptr, [self = retained(this), animated, completion = std::move(completion)](auto*) mutable {
                // The retry waits for another turn, so it does not run inside the callback of the
                // transition it waited for. It starts from the top and looks at the chain afresh,
                // since that may have changed; self is retained until then.
                RunLoop::main().post([self, animated, completion = std::move(completion)]() mutable {
                    self->dismissViewControllerAnimated(animated, std::move(completion));
                });
            });
        return;
    }
    // This recurses up the chain. If A presents B, B presents C and C presents D, dismissing on A
    // makes B close C, which first closes D; B's own transition is made after that.
    if (dismissed->presented_)
        _performWithoutDeferringTransitions([&] { dismissed->dismissViewControllerAnimated(false); });

    // Read from the dismissed controller, because that may be this one, in which case the
    // presenter is someone else.
    UIViewController& presenting = *dismissed->presenting_;
    dismissed->transition_ = make<PresentationTransition>(PresentationTransition::Kind::dismissal, *dismissed,
                                                          presenting, animated, std::move(completion));
    dismissed->transition_->schedule();
}

UIInterfaceOrientationMask UIViewController::supportedInterfaceOrientations() const {
    return DeviceProfile::current()->idiom == UIUserInterfaceIdiom::pad
               ? UIInterfaceOrientationMask::all
               : UIInterfaceOrientationMask::allButUpsideDown;
}

UIInterfaceOrientationMask UIViewController::_allowedInterfaceOrientations() const {
    const UIInterfaceOrientationMask own = supportedInterfaceOrientations();
    // Returns before the application's list is looked at, so the controller's own mask holds
    // unchanged.
    if (ignoresAppSupportedOrientations_)
        return own;
    const UIInterfaceOrientationMask allowed = own & UIApplication::shared().supportedInterfaceOrientations();
    // A controller that the application's list leaves nothing keeps its own rather than none.
    return allowed == UIInterfaceOrientationMask{} ? own : allowed;
}

void UIViewController::setNeedsUpdateOfHomeIndicatorAutoHidden() {
    UIApplication::shared()._updateHomeIndicator();
}

} // namespace platform
