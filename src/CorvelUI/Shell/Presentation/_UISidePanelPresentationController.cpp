/*
 * Places the panel, hands the dimming between stacked panels and turns scrolling of the panel's
 * content into a drag or a dismissal. The transition callbacks build the dimming view and, once a
 * presentation has completed, register the controller as observer of the content's scroll view.
 * From then on each scroll moves the panel and fades the dimming, until a release past the
 * threshold sets `dismissing_` and starts the dismissal. The handover of the dimming is undone
 * when a transition is called off.
 */
#include "CorvelUI/Shell/Presentation/_UISidePanelPresentationController.h"

#include "CorvelUI/Shell/Presentation/ParentPresentation.h"
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationTransitioning.h"
#include "Platform/Foundation/DispatchQueue.h"

namespace corvel {

_UISidePanelPresentationController::_UISidePanelPresentationController(UIViewController& presented,
                                                                       UIViewController* presenting)
    : UIPresentationController(presented, presenting) {
    setOverrideTraitCollection({.horizontalSizeClass = UIUserInterfaceSizeClass::compact});
}

UIModalPresentationStyle _UISidePanelPresentationController::presentationStyle() const {
    return _UIModalPresentationSidePanel;
}

CGRect _UISidePanelPresentationController::frameOfPresentedViewInContainerView() const {
    const CGRect bounds = containerView() ? containerView()->bounds() : CGRect();
    // In a container 1000 wide the panel starts at 1000 - 416 = 584, or at 0 when the layout runs
    // right to left. Without a container both the origin and the height are 0.
    const bool isLeftToRight = containerView() && !containerView()->isRightToLeft();
    return {isLeftToRight ? bounds.width() - panelWidth : 0, 0, panelWidth, bounds.height()};
}

_UISidePanelPresentationController*
_UISidePanelPresentationController::_parentSidePanelPresentationController() const {
    // The cast gives null for a parent of another kind, so a panel over anything but a panel
    // handles its dimming alone.
    return dynamic_cast<_UISidePanelPresentationController*>(parentPresentationController(*this));
}

UIScrollView* _UISidePanelPresentationController::dismissalScrollView() const {
    auto* participant = dynamic_cast<_UIPalettePresentationTransitioning*>(presentedViewController());
    return participant ? participant->scrollViewForDismissalInteraction() : nullptr;
}

void _UISidePanelPresentationController::presentationTransitionWillBegin() {
    UIPresentationController::presentationTransitionWillBegin();
    dimmingView_ = make<__UIDimmingView>();
    // The controller holds the dimming view strongly, so the way back is weak; two strong
    // references would keep both alive.
    dimmingView_->delegate = WeakRef<UIDimmingViewDelegate>(retained(this));
    dimmingView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    dimmingView_->setFrame(containerView()->bounds());
    dimmingView_->suppressesBackdrops = true;
    // Index 0 puts the veil behind everything else in the container, the panel included.
    containerView()->insertSubview(dimmingView_, 0);
    _UICardStackPresentationController::_animateWithCoordinator(
        presentingViewController()->transitionCoordinator(),
        weakly(this,
               [](_UISidePanelPresentationController& self) {
                   // A lone panel fades its veil in with the transition. A stacked one waits, as
                   // two veils at once would darken what lies below twice.
                   if (!self._parentSidePanelPresentationController())
                       self.dimmingView_->display(true);
               }),
        weakly(this, [](_UISidePanelPresentationController& self) {
            // The dimming passes to the top panel once it is in place.
            if (auto* parent = self._parentSidePanelPresentationController()) {
                parent->dimmingView_->display(false);
                self.dimmingView_->display(true);
            }
        }));
}

void _UISidePanelPresentationController::presentationTransitionDidEnd(bool completed) {
    UIPresentationController::presentationTransitionDidEnd(completed);
    if (completed) {
        // Observing starts only now, so that scrolling during the presentation does not set
        // transforms on a panel that is still being animated.
        if (UIScrollView* scrollView = dismissalScrollView())
            scrollView->_addScrollViewScrollObserver(WeakRef<_UIScrollViewScrollObserver>(retained(this)));
        if (UIView* panel = presentedView())
            panel->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin |
                                       UIViewAutoresizing::flexibleHeight);
    } else if (auto* parent = _parentSidePanelPresentationController()) {
        parent->dimmingView_->display(true);
        dimmingView_->display(false);
    }
}

void _UISidePanelPresentationController::dismissalTransitionWillBegin() {
    UIPresentationController::dismissalTransitionWillBegin();
    if (auto* parent = _parentSidePanelPresentationController()) {
        // Both veils switch before the animation is set up, so the parent's takes over in one
        // step. The fade below then finds this veil already clear and matters only for a panel
        // without a parent.
        parent->dimmingView_->display(true);
        dimmingView_->display(false);
    }
    _UICardStackPresentationController::_animateWithCoordinator(
        presentingViewController()->transitionCoordinator(),
        weakly(this, [](_UISidePanelPresentationController& self) { self.dimmingView_->display(false); }),
        nullptr);
}

void _UISidePanelPresentationController::dismissalTransitionDidEnd(bool completed) {
    UIPresentationController::dismissalTransitionDidEnd(completed);
    if (auto* parent = _parentSidePanelPresentationController(); parent && !completed) {
        parent->dimmingView_->display(false);
        dimmingView_->display(true);
    }
}

void _UISidePanelPresentationController::containerViewDidLayoutSubviews() {
    UIPresentationController::containerViewDidLayoutSubviews();
    // A layout pass in the middle of a transition must not snap the panel to its resting frame.
    if (!_isSettled())
        return;
    presentedView()->setFrame(frameOfPresentedViewInContainerView());
}

void _UISidePanelPresentationController::dismiss() {
    if (UIViewController* presenting = presentingViewController())
        presenting->dismissViewControllerAnimated(true);
}

void _UISidePanelPresentationController::dimmingViewWasTapped(__UIDimmingView&) {
    UIViewController* presented = presentedViewController();
    // A tap during a transition is dropped, so a second tap cannot start another dismissal.
    if (!presented || presented->isBeingPresented() || presented->isBeingDismissed())
        return;
    UIScrollView* scrollView = dismissalScrollView();
    // With a top inset of 20, an offset of -20 gives a pull of 0 and dismisses at once. An offset
    // of 180 gives 200, so the content first scrolls back to -20.
    if (!scrollView || std::abs(DismissalPull::of(*scrollView)) <= scrollToTopTolerance)
        return dismiss();
    scrollView->setContentOffsetAnimated({0, -scrollView->adjustedContentInset().top}, true);
    // The duration is read after the scroll has been started, and the dismissal waits that long.
    // The weak binding does not keep the controller alive for it.
    DispatchQueue::main().asyncAfter(scrollView->_contentOffsetAnimationDuration(),
                                     weakly(this, &_UISidePanelPresentationController::dismiss));
}

void _UISidePanelPresentationController::_observeScrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat pull = DismissalPull::of(scrollView);
    const bool isDecelerating = scrollView.isDecelerating();
    UIView* panel = presentedView();
    // Only the first news after the finger has lifted decides. A drag that the platform cancelled, as when
    // the screen turns, was not let go of: the panel springs back with the content.
    if (scrollView.isTracking() || dismissing_) {
        // While the finger is down the state is only recorded, which gives the first call after
        // the release something to compare with.
        lastWasDecelerating_ = isDecelerating;
    } else if (const bool wasDecelerating = std::exchange(lastWasDecelerating_, isDecelerating);
               pull <= DismissalPull::threshold && !wasDecelerating && !scrollView.wasDraggingCancelled() &&
               panel) {
        // Set first, because the scroll changes below may report back here, and such a call must
        // not move the panel again.
        dismissing_ = true;
        panel->setClipsToBounds(false);
        panel->setTransform({});
        // Turns the drag into a real frame, so the dismissal starts where the panel was last seen:
        // an applied pull of -80 moves it down by 80. The transform has to be reset before, or the
        // frame would already contain the shift and count it twice.
        panel->setFrame(panel->frame().offsetBy(0, -lastAppliedContentOffset_));
        scrollView._stopScrollingAndZoomingAnimations();
        panel->layer().setSublayerTransform({});
        scrollView.setContentOffset({0, -scrollView.adjustedContentInset().top});
        presentedViewController()->dismissViewControllerAnimated(true);
        return;
    }
    if (dismissing_ || !panel)
        return;
    const double progress = DismissalPull::progress(pull);
    // A pull of -90 gives -90 / -225 = 0.4 and an alpha of 0.6. The cap on the progress keeps the
    // alpha at 0.25 or more, and content scrolled up leaves it at 1.
    dimmingView_->setAlpha(1 - progress);
    panel->setClipsToBounds(true);
    // At a pull of -90 the panel goes down by 90 and its sublayers go up by 90. The scroll view
    // has already moved its content down by that much, so without the second shift the content
    // would travel twice as far as the panel. Clipping cuts off what the second shift pushes above
    // the panel's top edge.
    panel->setTransform(CGAffineTransform::translation(0, std::max<CGFloat>(-pull, 0)));
    panel->layer().setSublayerTransform(CGAffineTransform::translation(0, std::min<CGFloat>(pull, 0)));
    lastAppliedContentOffset_ = pull;
}

} // namespace corvel
