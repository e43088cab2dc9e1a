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

/// The platform's controller for `presented`'s style. A style that it does not know covers the screen.
Ref<UIPresentationController> makePresentationControllerForStyle(UIViewController& presented,
                                                                 UIViewController* presenting);

} // namespace platform
