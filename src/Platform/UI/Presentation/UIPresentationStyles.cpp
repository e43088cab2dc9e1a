#include "Platform/UI/Presentation/UIPresentationStyles.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

namespace platform {

UIFullscreenPresentationController::FullscreenHooks& UIFullscreenPresentationController::fullscreenHooks() {
    static NeverDestroyed<FullscreenHooks> hooks(FullscreenHooks{
        Hook<bool(const UIFullscreenPresentationController&)>(
            [](const UIFullscreenPresentationController&) { return true; }),
    });
    return *hooks;
}

Ref<UIPresentationController> makePresentationControllerForStyle(UIViewController& presented,
                                                                 UIViewController* presenting) {
    switch (const UIModalPresentationStyle style = presented.modalPresentationStyle()) {
    case UIModalPresentationStyle::custom:
    case UIModalPresentationStyle::overFullScreen:
    case UIModalPresentationStyle::overCurrentContext:
        return make<UIOverFullScreenPresentationController>(presented, presenting, style);
    case UIModalPresentationStyle::popover:
        return make<UIPopoverPresentationController>(presented, presenting);
    default:
        return make<UIFullscreenPresentationController>(presented, presenting);
    }
}

} // namespace platform
