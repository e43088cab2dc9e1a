#pragma once

#include "Platform/UI/Presentation/UIPresentationController.h"

namespace platform {

/// Covers the presenting view, which leaves the window while it is covered.
class UIFullscreenPresentationController : public UIPresentationController {
public:
    using UIPresentationController::UIPresentationController;

    UIModalPresentationStyle presentationStyle() const override {
        return UIModalPresentationStyle::fullScreen;
    }
    bool shouldRemovePresentersView() const override {
        return fullscreenHooks()._shouldGrabPresentersView(*this);
    }

    struct FullscreenHooks {
        /// Whether the presenting view leaves the window; by default it does.
        Hook<bool(const UIFullscreenPresentationController&)> _shouldGrabPresentersView;
    };
    static FullscreenHooks& fullscreenHooks();
};

/// Covers the presenting view, which stays in the window under it.
class UIOverFullScreenPresentationController : public UIPresentationController {
public:
    UIOverFullScreenPresentationController(UIViewController& presented, UIViewController* presenting,
                                           UIModalPresentationStyle style)
        : UIPresentationController(presented, presenting), style_(style) {}

    UIModalPresentationStyle presentationStyle() const override { return style_; }

private:
    const UIModalPresentationStyle style_;
};

/// A card of its own size in the middle of the container, over the presenting view, which stays in the
/// window and dims while the card is up.
class UIFormSheetPresentationController : public UIPresentationController {
public:
    using UIPresentationController::UIPresentationController;

    /// The card's size when the presented controller prefers none.
    static constexpr CGSize defaultContentSize{540, 620};
    /// The least room that the card leaves around it in a container too small for it.
    static constexpr CGFloat margin = 20;
    static constexpr CGFloat cornerRadius = 10;

    UIModalPresentationStyle presentationStyle() const override {
        return UIModalPresentationStyle::formSheet;
    }
    CGRect frameOfPresentedViewInContainerView() const override;

    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;
    void containerViewDidLayoutSubviews() override;

private:
    Ref<UIView> dimming_;
};

/// A clear view over the whole of `container`, at the top of it, that a presentation dims what it covers
/// with.
Ref<UIView> makeDimmingView(UIView& container);
/// Gives `dimming` the colour alongside `presented`'s transition, or at once when there is none.
void dimAlongsideTransition(UIViewController* presented, const Ref<UIView>& dimming, UIColor color);

/// The platform's controller for `presented`'s style. A style that it does not know covers the screen.
Ref<UIPresentationController> makePresentationControllerForStyle(UIViewController& presented,
                                                                 UIViewController* presenting);
/// The same for a style that the presented controller is to be shown in, in place of its own.
Ref<UIPresentationController> makePresentationControllerForStyle(UIModalPresentationStyle style,
                                                                 UIViewController& presented,
                                                                 UIViewController* presenting);

} // namespace platform
