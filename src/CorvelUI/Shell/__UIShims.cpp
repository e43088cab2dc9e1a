#include "CorvelUI/Shell/__UIShims.h"

#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Shell/Presentation/_UISidePanelPresentationController.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Controllers/UITabBar.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"

#include <mutex>

namespace corvel {
namespace {

using StatusBarLookup = Hook<UIStatusBarAppearance*(UIViewController&)>;

/// While a card is up, its presentation controller has the say over the status bar.
UIStatusBarAppearance* handOverStatusBar(const StatusBarLookup::Implementation& previous,
                                         UIViewController& root) {
    UIStatusBarAppearance* answer = previous(root);
    auto* controller = dynamic_cast<UIViewController*>(answer);
    UIPresentationController* presentation = controller ? controller->presentationController() : nullptr;
    if (controller && controller->modalPresentationStyle() == _UIModalPresentationCardStack && presentation &&
        presentation->_activePresentationController()->forcesStatusBarAppearance())
        return presentation->_activePresentationController();
    return answer;
}

bool isFrameworkStyle(UIModalPresentationStyle style) {
    return style == _UIModalPresentationCardStack || style == _UIModalPresentationSidePanel;
}

void installPresentationHooks() {
    UIViewController::PresentationHooks& hooks = UIViewController::presentationHooks();
    hooks._currentStatusBarStyleViewController.replace(handOverStatusBar);
    hooks._currentStatusBarHiddenViewController.replace(handOverStatusBar);
    hooks._requiresCustomPresentationController.replace(
        [](const auto& previous, const UIViewController& presented) {
            return isFrameworkStyle(presented.modalPresentationStyle()) || previous(presented);
        });
    hooks._presentationControllerForPresentedController.replace(
        [](const auto& previous, UIViewController& presented, UIViewController* presenting,
           UIViewController& source) -> Ref<UIPresentationController> {
            UIViewController* presenter = presenting ? presenting : &source;
            switch (static_cast<int>(presented.modalPresentationStyle())) {
            case static_cast<int>(_UIModalPresentationSidePanel):
                return make<_UISidePanelPresentationController>(presented, presenter);
            case static_cast<int>(_UIModalPresentationCardStack):
                return make<_UICardStackPresentationController>(presented, presenter);
            default:
                return previous(presented, presenting, source);
            }
        });
    // A card makes its own room when the status bar changes; the root view inside it must not.
    hooks.statusBarWillChangeHeight.replace([](const auto& previous, UIViewController& controller,
                                               UIWindow& window, CGFloat oldHeight, CGFloat newHeight) {
        UIView* view = controller.viewIfLoaded();
        if (window.rootViewController().get() == &controller && (!view || view->superview() != &window))
            return;
        previous(controller, window, oldHeight, newHeight);
    });
}

void installFullScreenVideoHook() {
    // On a phone the full-screen video leaves the card under it in place.
    UIFullscreenPresentationController::fullscreenHooks()._shouldGrabPresentersView.replace(
        [](const auto& previous, const UIFullscreenPresentationController& controller) {
            const UIViewController* presented = controller.presentedViewController();
            if (DeviceProfile::current()->idiom != UIUserInterfaceIdiom::pad && presented &&
                presented->className() == "SorvaneCorvelFullScreenVideoViewController")
                return false;
            return previous(controller);
        });
}

void installTabBarHook() {
    // On a tablet, side by side only where the bar has the room of a full screen less the palette's column,
    // or exactly the short side of the screen; on a phone never.
    UITabBar::tabBarHooks().determineHorizontalLayout.replace([](const auto& previous, const UITabBar& bar) {
        if (!previous(bar) || bar.traitCollection().userInterfaceIdiom == UIUserInterfaceIdiom::phone)
            return false;
        const CGSize reference = UIScreen::main().fixedCoordinateSpaceBounds().size;
        const CGFloat accessoryWidth = bar.accessoryView() ? bar.accessoryView()->bounds().width() : 0;
        const CGFloat width = bar.layoutRegion().width();
        return width >= reference.height - accessoryWidth || width == reference.width;
    });
}

} // namespace

void __UIShims::load() {
    static std::once_flag once;
    std::call_once(once, [] {
        installPresentationHooks();
        installFullScreenVideoHook();
        installTabBarHook();
    });
}

} // namespace corvel
