#pragma once

#include "CorvelUI/Shell/Presentation/__UIDimmingView.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Presentation/UIPresentationController.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace corvel {

/// The style of a presentation as a card stacked over the screen that presents it.
inline constexpr UIModalPresentationStyle _UIModalPresentationCardStack{600};
/// The style of a presentation as a panel along the trailing edge.
inline constexpr UIModalPresentationStyle _UIModalPresentationSidePanel{601};

/// Wraps a view with its top corners rounded, and takes it in once it has a superview itself.
class _UICardContainerView : public UIView {
public:
    _UICardContainerView(Ref<UIView> view, CGRect containerFrame);

    const Ref<UIView>& containedView() const { return containedView_; }

protected:
    void init() override;
    void didMoveToSuperview() override;
    void layoutSubviews() override;

private:
    const Ref<UIView> containedView_;
};

/// The dimming view of a card: the strip between the status bar and the card.
class _UICardDimmingView : public __UIDimmingView {
public:
    using __UIDimmingView::__UIDimmingView;

    /// The last point at which a touch on the status bar concerned this view.
    CGPoint lastTouchLocation;
    bool _canHandleStatusBarTouchAtLocation(CGPoint point) override;
};

/// Presents a controller as a card over the screen that presents it, which shrinks into a card behind it on
/// black. A pull of the card's scroll view drags it down, and far enough dismisses it; so does a tap on the
/// strip above it. In regular width on a tablet it becomes a side panel. Owned by the presented controller.
class _UICardStackPresentationController : public UIPresentationController,
                                           public UIDimmingViewDelegate,
                                           public _UIScrollViewScrollObserver {
public:
    /// Between the status bar's default height and the card.
    static constexpr CGFloat cardTopGap = 13;
    /// How much narrower the card behind is than its own width, before scaling.
    static constexpr CGFloat backgroundCardInset = 26;
    static constexpr CGFloat cornerRadius = 10;
    /// How much higher a card that goes to the bottom of a stack sits.
    static constexpr CGFloat bottomStackLift = 2;

    using UIPresentationController::UIPresentationController;

    UIModalPresentationStyle presentationStyle() const override { return _UIModalPresentationCardStack; }
    bool shouldRemovePresentersView() const override { return false; }
    UIView* presentedView() const override { return presentedContainerView_.get(); }
    CGRect frameOfPresentedViewInContainerView() const override;

    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;
    void containerViewDidLayoutSubviews() override;
    void _initViewHierarchyForPresentationSuperview(UIView& superview) override;

    void dimmingViewWasTapped(__UIDimmingView& view) override;
    void _observeScrollViewDidScroll(UIScrollView& scrollView) override;

    UIModalPresentationStyle
    adaptivePresentationStyleForTraitCollection(const UITraitCollection& traits) const override;
    Ref<UIPresentationController>
    _presentationControllerForTraitCollection(const UITraitCollection& traits) override;

    bool forcesStatusBarAppearance() const override { return true; }
    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::lightContent; }
    bool _shouldPresentedViewControllerControlStatusBarAppearance() const override { return true; }

    using CoordinatedBlock = std::function<void(UIViewControllerTransitionCoordinator*)>;
    void animateToPresentedWithCoordinator(UIViewControllerTransitionCoordinator* coordinator);
    void animateToDismissedWithCoordinator(UIViewControllerTransitionCoordinator* coordinator);
    void animateToBottomStackWithCoordinator(UIViewControllerTransitionCoordinator* coordinator);
    void animateToTopStackWithCoordinator(UIViewControllerTransitionCoordinator* coordinator);
    /// Alongside the transition, or at once without one.
    static void _animateWithCoordinator(UIViewControllerTransitionCoordinator* coordinator,
                                        const CoordinatedBlock& animations,
                                        const CoordinatedBlock& completion);

    /// The card stack that this card is stacked on, if any.
    _UICardStackPresentationController* _parentCardStackPresentationController() const;

    /// Whether the card's own corners round as part of the transition, rather than at once.
    bool shouldAnimatePresentedCorners() const { return shouldAnimatePresentedCorners_; }
    void setShouldAnimatePresentedCorners(bool animates) { shouldAnimatePresentedCorners_ = animates; }

    const Ref<_UICardDimmingView>& dimmingView() const { return dimmingView_; }
    const Ref<_UICardContainerView>& presentingContainerView() const { return presentingContainerView_; }
    const Ref<_UICardContainerView>& presentedContainerView() const { return presentedContainerView_; }
    double scaleAmount() const { return scaleAmount_; }

protected:
    void init() override;

private:
    UIView& viewToWrap() const;
    void statusBarHeightChanged(const Notification& notification);
    void dismissByPull(UIScrollView& scrollView);
    void followPull(CGFloat pull);

    double scaleAmount_ = 1;
    UIStatusBarStyle previousStatusBarStyle_ = UIStatusBarStyle::default_;
    Block restorePresentingViewController_;
    CGFloat lastAppliedContentOffset_ = 0;
    bool lastWasDecelerating_ = false;
    bool dismissing_ = false;
    bool shouldAnimatePresentedCorners_ = false;
    Ref<_UICardDimmingView> dimmingView_;
    Ref<_UICardContainerView> presentingContainerView_;
    Ref<_UICardContainerView> presentedContainerView_;
    Subscription statusBarChanges_;
};

/// The controller's presentation controller when that is a card stack.
_UICardStackPresentationController* cardStackPresentationController(const UIViewController& controller);

} // namespace corvel
