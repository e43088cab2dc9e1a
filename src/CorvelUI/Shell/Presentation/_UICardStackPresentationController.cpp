/*
 * Builds a card presentation from three layers in the container view: the wrapped presenting view,
 * a dimming view and the wrapped card. Presenting and dismissing apply and undo the same
 * transforms and corners, and both hand their coordinator to a parent card stack, which moves to
 * the bottom of the stack or back to its top. Between transitions, scroll news moves both cards
 * through followPull until dismissByPull takes over. A presentation has to set scaleAmount_ before
 * a pull can be followed, and dismissing_ keeps pulls from disturbing a dismissal.
 */
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"

#include "CorvelUI/Shell/Presentation/ParentPresentation.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationTransitioning.h"
#include "CorvelUI/Shell/Presentation/_UISidePanelPresentationController.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Application/UIApplication.h"

namespace corvel {

// MARK: Card container

_UICardContainerView::_UICardContainerView(Ref<UIView> view, CGRect containerFrame)
    : UIView(containerFrame), containedView_(std::move(view)) {}

void _UICardContainerView::init() {
    UIView::init();
    setClipsToBounds(true);
    layer().setMaskedCorners(CACornerMask::top);
    // Whenever a card is rounded, at once or along with a transition, it takes the continuous curve.
    layer().setCornerCurve(CALayerCornerCurve::continuous);
    // The wrapper may be made while an animation is being set up; without this guard the wrapped
    // view's first frame could be animated too.
    UIView::performWithoutAnimation([this] { containedView_->setFrame(bounds()); });
}

// This also runs when the wrapper is removed, hence the test for a superview. Adding the wrapped
// view here takes it out of its old parent, so that happens when the wrapper is attached and not
// when it is made. A wrapper that is removed and put back by the stacking methods finds its view
// still inside and adds nothing.
void _UICardContainerView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    if (superview() && containedView_->superview() != this)
        addSubview(containedView_);
}

void _UICardContainerView::layoutSubviews() {
    UIView::layoutSubviews();
    containedView_->setFrame(bounds());
}

bool _UICardDimmingView::_canHandleStatusBarTouchAtLocation(CGPoint point) {
    // The point is kept even when it lies outside the bounds. dimmingViewWasTapped later uses it
    // to look for views to scroll to the top.
    lastTouchLocation = point;
    return bounds().contains(point);
}

// Gives null both for a controller without a presentation controller and for one of another kind,
// since dynamic_cast passes null through.
_UICardStackPresentationController* cardStackPresentationController(const UIViewController& controller) {
    return dynamic_cast<_UICardStackPresentationController*>(controller.presentationController());
}

// MARK: Presenting

void _UICardStackPresentationController::init() {
    UIPresentationController::init();
    statusBarChanges_ = NotificationCenter::defaultCenter().addObserver(
        UIApplicationStatusBarHeightChangedNotification, nullptr,
        weakly(this, &_UICardStackPresentationController::statusBarHeightChanged));
}

// The top comes from the default status bar height, so a bar that grows for a while does not move
// the card within the container; statusBarHeightChanged reframes the container instead. With a
// default height of 20 and a container of 375 by 667, the card gets top 20 + 13 = 33 and height
// 634.
CGRect _UICardStackPresentationController::frameOfPresentedViewInContainerView() const {
    const CGRect bounds = containerView() ? containerView()->bounds() : CGRect();
    const CGFloat top = UIApplication::shared()._statusBarDefaultHeight() + cardTopGap;
    return {0, top, bounds.width(), bounds.height() - top};
}

_UICardStackPresentationController*
_UICardStackPresentationController::_parentCardStackPresentationController() const {
    return dynamic_cast<_UICardStackPresentationController*>(parentPresentationController(*this));
}

UIView& _UICardStackPresentationController::viewToWrap() const {
    // A card on a card takes the whole first stack along as the card behind.
    if (_UICardStackPresentationController* parent = _parentCardStackPresentationController())
        return *parent->containerView();
    return *presentingViewController()->view();
}

void _UICardStackPresentationController::_initViewHierarchyForPresentationSuperview(UIView& superview) {
    // View, parent and index have to be read before the base class call and before the wrapper
    // takes the view in, because afterwards its original place can no longer be found.
    const Ref<UIView> view = retained(&viewToWrap());
    const WeakRef<UIView> home = retained(view->superview());
    const size_t index = view->superview() ? view->indexInSuperview() : 0;
    UIPresentationController::_initViewHierarchyForPresentationSuperview(superview);
    // The block is stored in this controller, so it holds the controller weakly to avoid a cycle.
    // It also holds the old parent weakly: if that is gone, or there was none, nothing is put
    // back.
    restorePresentingViewController_ = [self = weak(this), home, view, index] {
        const Ref<UIView> parent = home.lock();
        if (!parent)
            return;
        // Siblings may have left the parent in the meantime, so the index is capped at the present
        // count; inserting at 5 among 3 views becomes inserting at 3.
        parent->insertSubview(view, std::min(index, parent->subviews().size()));
        if (const auto controller = self.lock())
            view->setFrame(controller->_frameForTransitionViewInPresentationSuperview(*parent));
    };
}

// The order in which the views are added is their stacking order: card behind, dimming view, card.
// animateToTopStackWithCoordinator relies on it when it puts the card behind back below the
// dimming view.
void _UICardStackPresentationController::presentationTransitionWillBegin() {
    UIPresentationController::presentationTransitionWillBegin();
    UIView& container = *containerView();
    container.setBackgroundColor(UIColor::black());
    const CGRect base = container.superview()->frame();

    // While the card rises and sinks, the card behind only shrinks and rounds its corners: it is drawn from
    // one picture, which it keeps for the next time, so that only what has changed in it is painted again.
    viewToWrap().layer().setRasterizesWhileAnimating(true);
    presentingContainerView_ = make<_UICardContainerView>(retained(&viewToWrap()), base);
    // Attaching the wrapper is what moves the presenting view, or the parent stack's container,
    // out of its old place.
    container.addSubview(presentingContainerView_);

    dimmingView_ = make<_UICardDimmingView>();
    dimmingView_->delegate = WeakRef<UIDimmingViewDelegate>(retained(this));
    dimmingView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    dimmingView_->setFrame(container.bounds());
    dimmingView_->suppressesBackdrops = true;
    container.addSubview(dimmingView_);

    presentedContainerView_ = make<_UICardContainerView>(presentedViewController()->view(), base);
    container.addSubview(presentedContainerView_);

    animateToPresentedWithCoordinator(presentingViewController()->transitionCoordinator());
}

// Without a coordinator both blocks run now, one after the other, and receive null, so a block
// that uses its argument has to check it first.
void _UICardStackPresentationController::_animateWithCoordinator(
    UIViewControllerTransitionCoordinator* coordinator, const CoordinatedBlock& animations,
    const CoordinatedBlock& completion) {
    if (coordinator)
        return coordinator->animateAlongsideTransition(animations, completion);
    if (animations)
        animations(nullptr);
    if (completion)
        completion(nullptr);
}

void _UICardStackPresentationController::animateToPresentedWithCoordinator(
    UIViewControllerTransitionCoordinator* coordinator) {
    // The flag is read here and again inside the animation, so it has to be set before the
    // presentation begins to have an effect.
    if (!shouldAnimatePresentedCorners_)
        presentedContainerView_->_setContinuousCornerRadius(cornerRadius);
    _animateWithCoordinator(
        coordinator,
        weakly(this,
               [coordinator](_UICardStackPresentationController& self) {
                   self.presentingContainerView_->layer().setCornerRadius(cornerRadius);
                   if (self.shouldAnimatePresentedCorners_)
                       self.presentedContainerView_->layer().setCornerRadius(cornerRadius);
                   const CGRect behind = self.presentingContainerView_->frame();
                   // For a width of 375 this is (375 - 26) / 375, about 0.93. The value is kept
                   // because followPull and animateToTopStackWithCoordinator start from it.
                   const double scale =
                       (self.presentingContainerView_->bounds().width() - backgroundCardInset) /
                       self.containerView()->bounds().width();
                   self.scaleAmount_ = scale;
                   // Scaling works about the centre, so the top edge sinks by half of the lost
                   // height. With a height of 667 and a scale of 0.93 that is about 23; with the
                   // card's top at 33, the lift is (33 - 13) - 23 = -3.
                   const CGFloat top = behind.minY() + behind.height() * (1 - scale) / 2;
                   const CGFloat lift = (self.presentedContainerView_->frame().minY() - cardTopGap) - top;
                   // The translation comes first in the product, so the scale also applies to the
                   // lift.
                   self.presentingContainerView_->setTransform(
                       CGAffineTransform::translation(0, lift).concatenating(
                           CGAffineTransform::scale(scale, scale)));
                   // The parent's whole container is what shrinks here, so the parent rearranges
                   // its own two cards within it during the same transition.
                   if (_UICardStackPresentationController* parent =
                           self._parentCardStackPresentationController())
                       parent->animateToBottomStackWithCoordinator(coordinator);
                   self.dimmingView_->display(true);
                   UIApplication& application = UIApplication::shared();
                   // The old style has to be read before the new one is set, as dismissal goes
                   // back to it. A card on a card thus records the light style of the card below.
                   self.previousStatusBarStyle_ = application.statusBarStyle();
                   application.setStatusBarStyle(UIStatusBarStyle::lightContent, UIStatusBarAnimation::fade);
               }),
        nullptr);
}

void _UICardStackPresentationController::presentationTransitionDidEnd(bool completed) {
    UIPresentationController::presentationTransitionDidEnd(completed);
    if (!completed) {
        // The local copy keeps the block alive while it runs, even if the controller is released
        // meanwhile. A presentation that did not complete also never starts to observe the scroll
        // view.
        if (const Block restore = restorePresentingViewController_)
            restore();
        return;
    }
    auto* participant = dynamic_cast<_UIPalettePresentationTransitioning*>(presentedViewController());
    if (UIScrollView* scrollView = participant ? participant->scrollViewForDismissalInteraction() : nullptr)
        scrollView->_addScrollViewScrollObserver(WeakRef<_UIScrollViewScrollObserver>(retained(this)));
}

// MARK: Dismissing

void _UICardStackPresentationController::dismissalTransitionWillBegin() {
    UIPresentationController::dismissalTransitionWillBegin();
    // This covers dismissals that do not come from a pull. While the flag is set, scroll news
    // cannot overwrite the transforms that the transition animates.
    dismissing_ = true;
    animateToDismissedWithCoordinator(presentingViewController()->transitionCoordinator());
}

// Takes back what animateToPresentedWithCoordinator did, but leaves scaleAmount_ as it is. The
// card's own corners go back to square only if they were animated in; corners set at once stay
// round on the way down.
void _UICardStackPresentationController::animateToDismissedWithCoordinator(
    UIViewControllerTransitionCoordinator* coordinator) {
    _animateWithCoordinator(coordinator,
                            weakly(this,
                                   [coordinator](_UICardStackPresentationController& self) {
                                       if (self.shouldAnimatePresentedCorners_)
                                           self.presentedContainerView_->layer().setCornerRadius(0);
                                       self.presentingContainerView_->layer().setCornerRadius(0);
                                       self.presentingContainerView_->setTransform({});
                                       if (auto* parent = self._parentCardStackPresentationController())
                                           parent->animateToTopStackWithCoordinator(coordinator);
                                       self.dimmingView_->display(false);
                                       UIApplication::shared().setStatusBarStyle(self.previousStatusBarStyle_,
                                                                                 UIStatusBarAnimation::fade);
                                   }),
                            nullptr);
}

// After a cancelled dismissal the views stay wrapped and the card follows pulls again. Only a
// completed one returns the presenting view to its old parent.
void _UICardStackPresentationController::dismissalTransitionDidEnd(bool completed) {
    UIPresentationController::dismissalTransitionDidEnd(completed);
    dismissing_ = false;
    if (const Block restore = restorePresentingViewController_; completed && restore)
        restore();
}

// MARK: Stacking

void _UICardStackPresentationController::animateToBottomStackWithCoordinator(
    UIViewControllerTransitionCoordinator* coordinator) {
    // Called on the lower stack by the card that goes on top of it. The frames are read with their
    // present transforms, so the shifts start from where the cards are now.
    _animateWithCoordinator(
        coordinator,
        weakly(this,
               [](_UICardStackPresentationController& self) {
                   const CGFloat front = self.presentedContainerView_->frame().minY();
                   // A top edge near 20 gives a shift of about 22. translatedBy applies it before
                   // the existing scale, so at 0.93 the card behind moves by roughly 20.5.
                   const CGFloat behind = UIRoundToViewScale(self.presentingContainerView_->frame().minY(),
                                                             self.presentingContainerView_.get()) +
                                          bottomStackLift;
                   self.presentedContainerView_->setTransform(
                       self.presentedContainerView_->transform().translatedBy(0, -front));
                   self.presentingContainerView_->setTransform(
                       self.presentingContainerView_->transform().translatedBy(0, -behind));
               }),
        weakly(this,
               [](_UICardStackPresentationController& self, UIViewControllerTransitionCoordinator* context) {
                   // A null context means that there was no transition to cancel. After a
                   // cancelled one the card behind has to stay, as the lower stack is in front
                   // again.
                   if (!context || !context->isCancelled())
                       self.presentingContainerView_->removeFromSuperview();
               }));
}

void _UICardStackPresentationController::animateToTopStackWithCoordinator(
    UIViewControllerTransitionCoordinator* coordinator) {
    // animateToBottomStackWithCoordinator may have removed the card behind. It has to be back
    // before the animation starts, and without being animated itself, to be seen growing into
    // place.
    if (presentingContainerView_->superview() != containerView())
        UIView::performWithoutAnimation(
            [this] { containerView()->insertSubviewBelow(presentingContainerView_, *dimmingView_); });
    _animateWithCoordinator(coordinator,
                            weakly(this,
                                   [](_UICardStackPresentationController& self) {
                                       self.presentedContainerView_->setTransform({});
                                       self.presentingContainerView_->setTransform(
                                           CGAffineTransform::scale(self.scaleAmount_, self.scaleAmount_));
                                   }),
                            nullptr);
}

// MARK: Layout

void _UICardStackPresentationController::containerViewDidLayoutSubviews() {
    UIPresentationController::containerViewDidLayoutSubviews();
    // During a transition or a pull the transforms belong to the animation or to followPull, and
    // new frames would disturb them.
    if (!_isSettled())
        return;
    UIView& container = *containerView();
    presentedContainerView_->setFrame(frameOfPresentedViewInContainerView());
    // The card behind is scaled at rest, and a view's frame is not reliable under a transform.
    // Bounds and centre set its unscaled size and leave the scale in place.
    presentingContainerView_->setBounds({0, 0, container.bounds().width(), container.bounds().height()});
    presentingContainerView_->setCenter(container.center());
}

void _UICardStackPresentationController::statusBarHeightChanged(const Notification& notification) {
    UIView* container = containerView();
    if (!container || !container->superview())
        return;
    const auto found = notification.userInfo.find(UIApplicationStatusBarHeightChangedDurationKey);
    // A notification without a duration moves the container at once. If the key is there its value
    // must be a TimeInterval, since any_cast throws for another type.
    const TimeInterval duration =
        found == notification.userInfo.end() ? 0 : std::any_cast<TimeInterval>(found->second);
    UIView::animate(duration, [this, container] {
        container->setFrame(_frameForTransitionViewInPresentationSuperview(*container->superview()));
    });
}

// MARK: Pulling and tapping

void _UICardStackPresentationController::_observeScrollViewDidScroll(UIScrollView& scrollView) {
    // The pull is negative while the content is dragged down past its top, so a value at or below
    // the threshold is a pull that is far enough.
    const CGFloat pull = DismissalPull::of(scrollView);
    const bool isDecelerating = scrollView.isDecelerating();
    // Under the finger the deceleration flag is only recorded, so no pull dismisses the card
    // before it is let go, however deep it is.
    if (scrollView.isTracking() || dismissing_) {
        lastWasDecelerating_ = isDecelerating;
    } else {
        const bool wasDecelerating = std::exchange(lastWasDecelerating_, isDecelerating);
        // Only the first news after the finger has lifted decides. A drag that the platform cancelled, as
        // when the screen turns, was not let go of: the card springs back open with the content.
        if (pull <= DismissalPull::threshold && !wasDecelerating && !scrollView.wasDraggingCancelled())
            return dismissByPull(scrollView);
    }
    if (!dismissing_)
        followPull(pull);
}

void _UICardStackPresentationController::dismissByPull(UIScrollView& scrollView) {
    // Set first, so that scroll news caused by the calls below neither decides a second time nor
    // moves the cards.
    dismissing_ = true;
    UIView& card = *presentedView();
    card.setTransform({});
    // Trades the pull's transform for a frame at the same place, so the card goes down from where
    // it was let go. After a last applied pull of -80 the frame moves 80 down. The applied value
    // is used, not the newest one, because it is what the transform showed.
    card.setFrame(card.frame().offsetBy(0, -lastAppliedContentOffset_));
    scrollView._stopScrollingAndZoomingAnimations();
    card.layer().setSublayerTransform({});
    scrollView.setContentOffset({0, -scrollView.adjustedContentInset().top});

    // Dismissing from a controller that presents another closes that other one and leaves the
    // controller itself, so a second call from the completion is needed for the card.
    const Ref<UIViewController> presented = retained(presentedViewController());
    const bool presentsAnother = presented->presentedViewController() != nullptr;
    // Whatever the card shows goes first, at once; then the card goes down.
    presented->dismissViewControllerAnimated(
        !presentsAnother,
        presentsAnother ? weakly(presented.get(),
                                 [](UIViewController& self) { self.dismissViewControllerAnimated(true); })
                        : Block());
}

void _UICardStackPresentationController::followPull(CGFloat pull) {
    const double progress = DismissalPull::progress(pull);
    // Progress 0 leaves the resting scale and progress 1 gives full size; from 0.93, a progress of
    // 0.5 gives 0.965.
    const double scale = scaleAmount_ + progress * (1 - scaleAmount_);
    const CGRect behind = untransformedFrame(*presentingContainerView_);
    const CGFloat height = behind.height();
    // Both cards are measured without their transforms, or each step would add to the one before.
    // The two scale terms add up to (1 - scaleAmount_) * height / 2 at every pull, so the lift
    // keeps its resting value while the scale changes.
    const CGFloat lift = (untransformedFrame(*presentedContainerView_).minY() - cardTopGap) -
                         (behind.minY() + (1 - scale) * height / 2) - (scale - scaleAmount_) * height / 2;
    presentingContainerView_->setTransform(
        CGAffineTransform::translation(0, lift).concatenating(CGAffineTransform::scale(scale, scale)));
    // At a pull of -80 the card moves 80 down and its sublayers 80 up. This cancels the scroll
    // view's own overshoot, so the content does not travel twice as far as the finger. An upward
    // scroll moves neither.
    presentedView()->setTransform(CGAffineTransform::translation(0, std::max<CGFloat>(-pull, 0)));
    presentedView()->layer().setSublayerTransform(
        CGAffineTransform::translation(0, std::min<CGFloat>(pull, 0)));
    // Layout leaves the cards alone while one is pulled; back at rest, they take up what changed meanwhile,
    // such as the screen's new size after a turn.
    if (lastAppliedContentOffset_ < 0 && pull >= 0 && containerView())
        containerView()->setNeedsLayout();
    lastAppliedContentOffset_ = pull;
}

// A tap first scrolls the views under the touched point to the top and dismisses only if nothing
// scrolled. Taps during a transition, or without a window, are ignored.
void _UICardStackPresentationController::dimmingViewWasTapped(__UIDimmingView&) {
    UIViewController* presented = presentedViewController();
    UIWindow* window = presentedView() ? presentedView()->window() : nullptr;
    if (!presented || presented->isBeingPresented() || presented->isBeingDismissed() || !window)
        return;
    window->_scrollToTopViewsUnderScreenPointIfNecessary(
        dimmingView_->lastTouchLocation,
        weakly(this, [](_UICardStackPresentationController& self, bool didScroll) {
            if (didScroll)
                return;
            // Having no delegate counts as consent.
            if (const auto receiver = self.delegate.lock();
                receiver && !receiver->presentationControllerShouldDismiss(self))
                return;
            if (UIViewController* presenting = self.presentingViewController())
                presenting->dismissViewControllerAnimated(true);
        }));
}

// MARK: Adapting

namespace {

// Both tests are needed: large phones have regular width in landscape too, and they keep the card.
bool wantsSidePanel(const UITraitCollection& traits) {
    return traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular &&
           traits.userInterfaceIdiom == UIUserInterfaceIdiom::pad;
}

} // namespace

// Has to agree with _presentationControllerForTraitCollection about when the panel is used, so
// both ask wantsSidePanel.
UIModalPresentationStyle _UICardStackPresentationController::adaptivePresentationStyleForTraitCollection(
    const UITraitCollection& traits) const {
    return wantsSidePanel(traits) ? _UIModalPresentationSidePanel : presentationStyle();
}

Ref<UIPresentationController> _UICardStackPresentationController::_presentationControllerForTraitCollection(
    const UITraitCollection& traits) {
    if (!wantsSidePanel(traits))
        return retained(this);
    // The panel is a new controller for the same two view controllers; this one returns itself for
    // as long as the card style fits.
    return make<_UISidePanelPresentationController>(*presentedViewController(), presentingViewController());
}

} // namespace corvel
