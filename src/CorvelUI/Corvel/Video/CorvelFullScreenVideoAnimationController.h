#pragma once

#include "CorvelUI/Shell/Presentation/_UIPresentationDonation.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

namespace corvel {

/// One transition of full-screen video: lays out the transition's views, including those donated across
/// it, and moves the donated ones to their targets with one animator. A transition that turns the interface
/// starts them turned as the card was, and turns them upright on the way. It tells the context when the
/// animator ends. The full-screen controller holds it for the length of the transition. Main thread only.
class CorvelFullScreenVideoAnimationController : public Object {
public:
    static constexpr TimeInterval duration = 0.3;

    CorvelFullScreenVideoAnimationController(UIViewControllerContextTransitioning& transitionContext,
                                             bool dismissal, DonationItems items, Ref<UIView> snapshotView);

    const Ref<UIViewPropertyAnimator>& animator() const { return animator_; }
    UIViewControllerContextTransitioning& transitionContext() const { return *transitionContext_; }
    bool isDismissal() const { return isDismissal_; }
    const Ref<UIView>& snapshotView() const { return snapshotView_; }

    /// How far the "from" view stands turned, in radians; 0 without a "from" controller.
    static double rotationAngle(UIViewControllerContextTransitioning& context);

protected:
    void init() override;

private:
    void placeViews(double angle);
    void placeItem(_UIPresentationDonationItem& item, double angle);
    void animateItem(const Ref<_UIPresentationDonationItem>& item);

    const Ref<UIViewPropertyAnimator> animator_;
    UIViewControllerContextTransitioning* const transitionContext_;
    /// The context is the transition itself, which must last until it has been told of the end.
    const Ref<Object> keepContext_;
    const bool isDismissal_;
    const Ref<UIView> snapshotView_;
    const DonationItems items_;
};

} // namespace corvel
