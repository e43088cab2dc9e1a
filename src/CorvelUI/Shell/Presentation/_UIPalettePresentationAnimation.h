#pragma once

#include "CorvelUI/Shell/Presentation/_UIPalettePresentationTransitioning.h"
#include "Platform/Foundation/DispatchGroup.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

namespace corvel {

class _UIPalettePresentationInteraction;

/// Animates one transition of the now-playing card: the card rising out of the palette or sinking back into
/// it. Three animators run side by side: the card's ascent or descent, a plain one, and an easing one that
/// the platform scrubs and reverses the changes of others with. It carries the palette's content on the
/// card, flies the donated views, lets the participants add their own animations, and, when the transition
/// starts under a finger, follows the pan and decides at its end whether to finish or to go back. The
/// interaction makes one for each transition and lets it go when the transition has ended.
class _UIPalettePresentationAnimation : public Object, public _UIPalettePresentationAnimationCoordinator {
public:
    /// Faster than this, a release decides by its direction alone.
    static constexpr CGFloat flickSpeed = 1200;
    /// A slow release finishes beyond this much of the way.
    static constexpr double finishingFraction = 0.33;

    static Ref<UIViewPropertyAnimator> makeBasicAnimator();
    static Ref<UIViewPropertyAnimator> makeEasingAnimator();
    static Ref<UIViewPropertyAnimator> makeAscentDescentAnimator(bool isDismissal);

    /// Starts the animators, or for an interactive start pauses them and follows the pan.
    _UIPalettePresentationAnimation(_UIPalettePresentationInteraction& interaction,
                                    UIViewControllerContextTransitioning& transitionContext,
                                    Ref<UIPanGestureRecognizer> panGestureRecognizer, bool isDismissal,
                                    DonationItems items);

    void addCompletion(std::function<void(UIViewAnimatingPosition)> completion) override;
    const Ref<UIViewPropertyAnimator>& basicAnimator() const override { return basicAnimator_; }
    const Ref<UIViewPropertyAnimator>& easingAnimator() const override { return easingAnimator_; }
    const Ref<UIViewPropertyAnimator>& ascentDescentAnimator() const override {
        return ascentDescentAnimator_;
    }
    bool isDismissal() const override { return isDismissal_; }

    /// The platform's interruptible animator, and the source of the transition's duration.
    const Ref<UIViewPropertyAnimator>& animator() const { return easingAnimator_; }
    const DonationItems& items() const { return items_; }

    /// The group whose blurred backdrops would share one picture during the transition. Kept for whoever
    /// sets it; nothing here reads it.
    const std::string& backdropGroupName() const { return backdropGroupName_; }
    void setBackdropGroupName(std::string name) { backdropGroupName_ = std::move(name); }
    UIViewControllerContextTransitioning& transitionContext() const { return context_; }

    /// Where a release of the pan leads, from its speed and, for a slow one, how far the card has come.
    UIViewAnimatingPosition _completionPosition() const;
    double _progressForRecognizer(const UIPanGestureRecognizer& recognizer) const;
    void _updateToProgress(double progress);

protected:
    void init() override;

private:
    void _preparePresentationAnimations();
    void flyDonatedViews();
    void _panGestureRecognized(UIGestureRecognizer& recognizer);
    void _endInteraction();
    void _animateToPosition(UIViewAnimatingPosition position);
    std::vector<UIViewPropertyAnimator*> animatorsInStartingOrder() const;

    WeakRef<_UIPalettePresentationInteraction> interaction_;
    UIViewControllerContextTransitioning& context_;
    /// Keeps the context alive until the last completion has run.
    const Ref<Object> contextOwner_;
    const Ref<UIPanGestureRecognizer> pan_;
    const bool isDismissal_;
    const DonationItems items_;
    const Ref<UIViewPropertyAnimator> ascentDescentAnimator_;
    const Ref<UIViewPropertyAnimator> basicAnimator_;
    const Ref<UIViewPropertyAnimator> easingAnimator_;

    std::string backdropGroupName_;
    CGPoint initialLocation_;
    CGRect interactionRect_;
    const Ref<DispatchGroup> completionGroup_ = make<DispatchGroup>();
    bool finished_ = false;
    Subscription panTracking_;
};

} // namespace corvel
