#pragma once

#include "CorvelUI/Shell/Presentation/_UIPresentationDonation.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace corvel {

/// What a controller that takes part in a palette transition can add to it.
class _UIPalettePresentationAnimationCoordinator {
public:
    virtual ~_UIPalettePresentationAnimationCoordinator() = default;

    /// Runs once, after the whole transition has ended, with where it ended.
    virtual void addCompletion(std::function<void(UIViewAnimatingPosition)> completion) = 0;
    virtual const Ref<UIViewPropertyAnimator>& basicAnimator() const = 0;
    virtual const Ref<UIViewPropertyAnimator>& easingAnimator() const = 0;
    virtual const Ref<UIViewPropertyAnimator>& ascentDescentAnimator() const = 0;
    virtual bool isDismissal() const = 0;
};

/// A controller that takes part in the transitions of the now-playing card.
class _UIPalettePresentationTransitioning : public _UIPresentationDonating {
public:
    /// Adds animations to the coordinator's animators before any of them starts.
    virtual void performAnimationsForTransitionContext(UIViewControllerContextTransitioning&,
                                                       const DonationItems&,
                                                       _UIPalettePresentationAnimationCoordinator&) {}

    /// The scroll view whose pull down dismisses the card; none for no such dismissal.
    virtual UIScrollView* scrollViewForDismissalInteraction() { return nullptr; }
};

/// How a pull of the card's scroll view works on a card or a panel.
struct DismissalPull {
    /// Letting go pulled at least this far dismisses.
    static constexpr CGFloat threshold = -75;
    /// The pull over which the follow goes from nothing to all the way.
    static constexpr CGFloat range = -225;
    static constexpr double maximumProgress = 0.75;

    /// How far the content is pulled down from where it rests, as a negative number; positive once it is
    /// scrolled up.
    static CGFloat of(const UIScrollView& scrollView) {
        // Measured from where the content rests, which an inset moves above the top.
        return scrollView.contentOffset().y + scrollView.adjustedContentInset().top;
    }
    static double progress(CGFloat pull) { return std::clamp(pull / range, 0.0, maximumProgress); }
};

} // namespace corvel
