/*
 * Sets up a clear window at alert level whose empty root controller exists to present others.
 */
#include "Platform/Media/Widgets/MPModalPresentationWindow.h"

#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {

MPModalPresentationWindow::MPModalPresentationWindow() = default;

void MPModalPresentationWindow::init() {
    UIWindow::init();
    setWindowLevel(UIWindowLevelAlert);
    setBackgroundColor(UIColor::clear());
    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor::clear());
    // presentViewController() dereferences the root controller, so init() must have run before it.
    setRootViewController(root);
}

void MPModalPresentationWindow::presentViewController(Ref<UIViewController> controller, bool animated,
                                                      Block completion) {
    rootViewController()->presentViewController(std::move(controller), animated, std::move(completion));
}

// The answer is null for every point, so the views of a presented controller get no touch either.
UIView* MPModalPresentationWindow::hitTest(CGPoint) {
    return nullptr;
}

} // namespace platform
