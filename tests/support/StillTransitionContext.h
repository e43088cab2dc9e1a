#pragma once

#include "Platform/UI/Presentation/UIViewControllerTransitioning.h"
#include "Platform/UI/Views/UIView.h"

namespace support {

using namespace platform;

/// Just enough of a transition to hand to one participant: a container, and the controller that is on its way
/// in, if any. Nothing moves and nothing ends.
class StillTransitionContext : public UIViewControllerContextTransitioning {
public:
    const Ref<UIView> container = make<UIView>(CGRect(0, 0, 375, 812));
    UIViewController* to = nullptr;

    UIView& containerView() const override { return *container; }
    bool isAnimated() const override { return true; }
    bool isInteractive() const override { return false; }
    bool transitionWasCancelled() const override { return false; }
    UIViewController* viewControllerForKey(UITransitionContextKey key) const override {
        return key == UITransitionContextKey::to ? to : nullptr;
    }
    UIView* viewForKey(UITransitionContextKey) const override { return nullptr; }
    CGRect initialFrameForViewController(const UIViewController&) const override { return {}; }
    CGRect finalFrameForViewController(const UIViewController&) const override { return {}; }
    void updateInteractiveTransition(double) override {}
    void finishInteractiveTransition() override {}
    void cancelInteractiveTransition() override {}
    void completeTransition(bool) override {}
};

} // namespace support
