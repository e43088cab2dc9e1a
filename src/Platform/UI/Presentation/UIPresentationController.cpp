/*
 * Sets up the container view of a presentation and hands the presentation to another controller
 * when the window's traits call for it. The container reports layout and trait changes to its
 * controller; a trait change leads, by way of the main run loop, to _updateAdaptation on the
 * controller that the presented one owns. That one gets the controller for the new traits, moves
 * the presented view into its container, and records in adapted_ who presents now.
 * _activePresentationController and _isSettled go by that record.
 */
#include "Platform/UI/Presentation/UIPresentationController.h"

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Presentation/PresentationTransition.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"

namespace platform {
namespace {

/// Holds the views of a presentation, follows its window's size, and tells the presentation controller of
/// its layout and of new traits.
class PresentationContainerView : public UIView {
public:
    PresentationContainerView(CGRect frame, UIPresentationController& controller)
        : UIView(frame), controller_(retained(&controller)) {}

protected:
    void layoutSubviews() override {
        UIView::layoutSubviews();
        if (const Ref<UIPresentationController> controller = controller_.lock())
            controller->containerViewDidLayoutSubviews();
    }

    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override {
        UIView::traitCollectionDidChange(previous);
        // The swap takes this container out of its superview, so it is posted rather than run
        // while traits are still being handed down.
        if (const Ref<UIPresentationController> controller = controller_.lock()) {
            if (UIViewController* presented = controller->presentedViewController())
                RunLoop::main().post(weakly(presented, [](UIViewController& self) {
                    if (UIPresentationController* original = self.presentationController())
                        original->_updateAdaptation();
                }));
        }
    }

private:
    // Weak, because the controller owns this view through containerView_, and a strong reference
    // back would keep both alive.
    WeakRef<UIPresentationController> controller_;
};

} // namespace

UIPresentationController::UIPresentationController(UIViewController& presented, UIViewController* presenting)
    : presented_(retained(&presented)), presenting_(retained(presenting)) {}

UIView* UIPresentationController::presentedView() const {
    UIViewController* presented = presentedViewController();
    return presented ? presented->view().get() : nullptr;
}

void UIPresentationController::preferredContentSizeDidChange(UIViewController&) {
    if (containerView_)
        containerView_->setNeedsLayout();
}

CGRect UIPresentationController::frameOfPresentedViewInContainerView() const {
    return containerView_ ? containerView_->bounds() : CGRect();
}

void UIPresentationController::setOverrideTraitCollection(UITraitCollection traits) {
    overrideTraits_ = std::move(traits);
    if (UIViewController* presented = presentedViewController(); presented && containerView_)
        presented->setOverrideTraitCollection(overrideTraits_);
}

UIPresentationController* UIPresentationController::_activePresentationController() const {
    return adapted_ ? adapted_.get() : const_cast<UIPresentationController*>(this);
}

Ref<UIPresentationController>
UIPresentationController::_presentationControllerForTraitCollection(const UITraitCollection& traits) {
    const Ref<UIPresentationController> self = retained(this);
    const Ref<UIAdaptivePresentationControllerDelegate> asked = delegate.lock();
    UIViewController* presented = presentedViewController();
    if (!asked || !presented)
        return self;
    const UIModalPresentationStyle style =
        asked->adaptivePresentationStyleForPresentationController(*this, traits);
    if (style == UIModalPresentationStyle::none || style == presentationStyle())
        return self;
    if (!standIn_ || standIn_->presentationStyle() != style)
        standIn_ = makePresentationControllerForStyle(style, *presented, presentingViewController());
    return standIn_;
}

bool UIPresentationController::_isSettled() const {
    UIViewController* presented = presentedViewController();
    const UIPresentationController* original = presented ? presented->presentationController() : nullptr;
    return original && original->_activePresentationController() == this && !presented->isBeingPresented() &&
           !presented->isBeingDismissed() && presentedView() && presentedView()->transform().isIdentity();
}

bool UIPresentationController::_shouldPresentedViewControllerControlStatusBarAppearance() const {
    const UIViewController* presented = presentedViewController();
    return shouldRemovePresentersView() ||
           (presented && presented->modalPresentationCapturesStatusBarAppearance());
}

void UIPresentationController::_initViewHierarchyForPresentationSuperview(UIView& superview) {
    containerView_ =
        make<PresentationContainerView>(_frameForTransitionViewInPresentationSuperview(superview), *this);
    containerView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    superview.addSubview(containerView_);
}

CGRect
UIPresentationController::_frameForTransitionViewInPresentationSuperview(const UIView& superview) const {
    return superview.bounds();
}

void UIPresentationController::_updateAdaptation() {
    const Ref<UIViewController> presented = retained(presentedViewController());
    UIPresentationController* current = _activePresentationController();
    UIView* container = current->containerView();
    if (!presented || !container || !container->window() || presented->transition_ || isAdapting_)
        return;
    UIWindow& window = *container->window();
    const Ref<UIPresentationController> next =
        _presentationControllerForTraitCollection(window.traitCollection());
    if (next.get() == current || next->presentationStyle() == current->presentationStyle())
        return;

    const Ref<UIPresentationController> keepAlive = retained(this);
    const Ref<UIPresentationController> previous = retained(current);
    isAdapting_ = true;
    // The presented view moves straight from one container to the other, so that it never leaves the window.
    UIView::performWithoutAnimation([&] {
        previous->dismissalTransitionWillBegin();
        // Null means that this controller presents itself; a reference to itself would be a cycle.
        adapted_ = next.get() == this ? nullptr : next;
        presented->setOverrideTraitCollection(next->overrideTraitCollection());
        // The container has to exist before presentationTransitionWillBegin, in which a form sheet
        // adds its dimming view to it.
        next->_initViewHierarchyForPresentationSuperview(window);
        // The new container takes the old one's place among the window's presentations: what the presented
        // controller shows over itself stays above it.
        if (UIView* replacement = next->containerView();
            replacement && replacement != container && replacement->superview() == container->superview())
            container->superview()->insertSubviewAbove(retained(replacement), *container);
        next->presentationTransitionWillBegin();
        // The callback may have placed the view already. If not, adding it here takes it out of
        // the old container before that one is removed.
        if (UIView* view = next->presentedView(); view && view->superview() != next->containerView()) {
            view->setFrame(next->frameOfPresentedViewInContainerView());
            next->containerView()->addSubview(retained(view));
        }
        previous->dismissalTransitionDidEnd(true);
        container->removeFromSuperview();
        next->presentationTransitionDidEnd(true);
    });
    if (previous.get() != this)
        previous->containerView_ = nullptr;
    isAdapting_ = false;
}

} // namespace platform
