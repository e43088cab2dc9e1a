/*
 * Makes the presentation controller for a style, and lays out and dims a form sheet. The sheet
 * adds its dimming view and rounds the card as the presentation begins, fades the dimming out as
 * the dismissal begins, and undoes both once the dismissal has completed; dimming_ links these
 * steps. Between transitions, a layout of the container puts the card back in its centred frame.
 */
#include "Platform/UI/Presentation/UIPresentationStyles.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Controllers/UIViewControllerTransitionCoordinator.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include <algorithm>
#include <cmath>

namespace platform {

UIFullscreenPresentationController::FullscreenHooks& UIFullscreenPresentationController::fullscreenHooks() {
    static NeverDestroyed<FullscreenHooks> hooks(FullscreenHooks{
        Hook<bool(const UIFullscreenPresentationController&)>(
            [](const UIFullscreenPresentationController&) { return true; }),
    });
    return *hooks;
}

CGRect UIFormSheetPresentationController::frameOfPresentedViewInContainerView() const {
    UIView* container = containerView();
    UIViewController* presented = presentedViewController();
    if (!container || !presented)
        return {};
    const CGSize preferred = presented->preferredContentSize();
    // Both sides have to be positive: a preferred size of 400 by 0 gives the default 540 by 620.
    const CGSize wanted = preferred.width > 0 && preferred.height > 0 ? preferred : defaultContentSize;
    const CGRect room =
        container->bounds().inset(container->safeAreaInsets()).inset(UIEdgeInsets::all(margin));
    // In a container of 320 by 480 without safe area insets the room is 280 by 440, and the
    // default size shrinks to that. The lower bound of 0 covers insets larger than the container.
    const CGSize size{std::max<CGFloat>(0, std::min(wanted.width, room.width())),
                      std::max<CGFloat>(0, std::min(wanted.height, room.height()))};
    const CGFloat scale = container->traitCollection().displayScale;
    // Rounds the origin to whole device pixels: at scale 2, 74.3 becomes 149 / 2 = 74.5. A scale
    // of 0 leaves the value as it is, which avoids a division by zero.
    const auto snapped = [scale](CGFloat value) {
        return scale > 0 ? std::round(value * scale) / scale : value;
    };
    return {snapped(room.midX() - size.width / 2), snapped(room.midY() - size.height / 2), size.width,
            size.height};
}

void UIFormSheetPresentationController::presentationTransitionWillBegin() {
    UIPresentationController::presentationTransitionWillBegin();
    // Needs the container to exist. In _updateAdaptation the card is added after this call, so it
    // lies above the dimming view.
    dimming_ = makeDimmingView(*containerView());
    if (UIView* card = presentedView()) {
        card->layer().setCornerRadius(cornerRadius);
        card->setClipsToBounds(true);
    }
    dimAlongsideTransition(presentedViewController(), dimming_, UIColor::_dimmingViewColor());
}

void UIFormSheetPresentationController::dismissalTransitionWillBegin() {
    UIPresentationController::dismissalTransitionWillBegin();
    if (dimming_)
        dimAlongsideTransition(presentedViewController(), dimming_, UIColor::clear());
}

void UIFormSheetPresentationController::dismissalTransitionDidEnd(bool completed) {
    UIPresentationController::dismissalTransitionDidEnd(completed);
    // After a cancelled dismissal the card is still up, so it keeps its corners and its dimming
    // view.
    if (!completed)
        return;
    // The presented controller may be shown again in another way, without the card's corners.
    if (UIView* card = presentedView()) {
        card->layer().setCornerRadius(0);
        card->setClipsToBounds(false);
    }
    if (dimming_)
        dimming_->removeFromSuperview();
    dimming_ = nullptr;
}

void UIFormSheetPresentationController::containerViewDidLayoutSubviews() {
    UIPresentationController::containerViewDidLayoutSubviews();
    UIViewController* presented = presentedViewController();
    // During a transition the animator moves the card, and setting its frame here would interfere.
    if (presented && presentedView() && !presented->isBeingPresented() && !presented->isBeingDismissed())
        presentedView()->setFrame(frameOfPresentedViewInContainerView());
}

Ref<UIView> makeDimmingView(UIView& container) {
    const auto dimming = make<UIView>(container.bounds());
    dimming->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    dimming->setBackgroundColor(UIColor::clear());
    container.addSubview(dimming);
    return dimming;
}

void dimAlongsideTransition(UIViewController* presented, const Ref<UIView>& dimming, UIColor color) {
    // The fade holds its own reference to the view, which stays valid even if the controller drops
    // dimming_ before it runs.
    const auto fade = [dimming, color](UIViewControllerTransitionCoordinator*) {
        dimming->setBackgroundColor(color);
    };
    if (auto* coordinator = presented ? presented->transitionCoordinator() : nullptr)
        coordinator->animateAlongsideTransition(fade, nullptr);
    else
        fade(nullptr);
}

Ref<UIPresentationController> makePresentationControllerForStyle(UIViewController& presented,
                                                                 UIViewController* presenting) {
    return makePresentationControllerForStyle(presented.modalPresentationStyle(), presented, presenting);
}

Ref<UIPresentationController> makePresentationControllerForStyle(UIModalPresentationStyle style,
                                                                 UIViewController& presented,
                                                                 UIViewController* presenting) {
    switch (style) {
    case UIModalPresentationStyle::custom:
    case UIModalPresentationStyle::overFullScreen:
    case UIModalPresentationStyle::overCurrentContext:
        return make<UIOverFullScreenPresentationController>(presented, presenting, style);
    case UIModalPresentationStyle::popover:
        return make<UIPopoverPresentationController>(presented, presenting);
    case UIModalPresentationStyle::formSheet:
        return make<UIFormSheetPresentationController>(presented, presenting);
    // pageSheet, currentContext, none and unnamed values end up here, and the controller reports
    // fullScreen for them.
    default:
        return make<UIFullscreenPresentationController>(presented, presenting);
    }
}

} // namespace platform
