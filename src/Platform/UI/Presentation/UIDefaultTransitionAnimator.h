#pragma once

#include "Platform/UI/Presentation/UIViewControllerTransitioning.h"

namespace platform {

/// The platform's own way to present: the presented view slides up from below the container and goes back
/// down the same way.
class UIDefaultTransitionAnimator : public Object, public UIViewControllerAnimatedTransitioning {
public:
    static constexpr TimeInterval duration = 0.35;

    explicit UIDefaultTransitionAnimator(bool isDismissal) : isDismissal_(isDismissal) {}

    TimeInterval transitionDuration(UIViewControllerContextTransitioning*) const override { return duration; }
    void animateTransition(UIViewControllerContextTransitioning& context) override;
    Ref<UIViewPropertyAnimator>
    interruptibleAnimatorForTransition(UIViewControllerContextTransitioning& context) override;

private:
    const bool isDismissal_;
    Ref<UIViewPropertyAnimator> animator_;
};

} // namespace platform
