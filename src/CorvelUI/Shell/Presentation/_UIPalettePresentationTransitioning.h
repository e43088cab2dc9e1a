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

} // namespace corvel
