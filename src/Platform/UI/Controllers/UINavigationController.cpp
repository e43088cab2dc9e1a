/*
 * Puts one root controller beneath a navigation bar. The root becomes a child and lends the bar
 * its item in init, its view fills the container in viewDidLoad, and each layout pass sizes the
 * bar and passes its content height on as safe area.
 */
#include "Platform/UI/Controllers/UINavigationController.h"

namespace platform {

void UINavigationController::init() {
    UIViewController::init();
    if (!root_)
        return;
    addChildViewController(root_);
    root_->didMoveToParentViewController(this);
    bar_->setItem(retained(&root_->navigationItem()));
}

void UINavigationController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (root_) {
        root_->view()->setFrame(view()->bounds());
        root_->view()->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        view()->addSubview(root_->view());
    }
    // Added last, so that the bar lies over the root's full-size view.
    view()->addSubview(bar_);
}

void UINavigationController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // With a top inset of 47 and a standard title the bar is 91 high, but the root is given only
    // the 44 as its additional inset.
    bar_->setFrame({0, 0, view()->bounds().width(), view()->safeAreaInsets().top + bar_->contentHeight()});
    if (root_)
        root_->setAdditionalSafeAreaInsets({.top = bar_->contentHeight()});
}

void UINavigationController::encodeRestorableState(NSCoder& coder) {
    if (root_ && root_->restorationIdentifier())
        encodeObject(coder, *root_, *root_->restorationIdentifier());
}

} // namespace platform
