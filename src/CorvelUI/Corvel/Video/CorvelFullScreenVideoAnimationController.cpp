/*
 * Runs one full-screen transition from start to end. init() reads how far the "from" view is
 * turned, puts the transition's views into the container, then moves each donated view there at
 * its present place and queues its animation to its target. Nothing moves until the owner starts
 * the animator. When that ends, the completions hand each view to its target or back to its donor,
 * and the context is told whether the transition went through.
 */
#include "CorvelUI/Corvel/Video/CorvelFullScreenVideoAnimationController.h"

#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Views/UITimingCurveProvider.h"

#include <cmath>

namespace corvel {
namespace {

// The test is exact, so even a very small angle counts as turned. NaN counts as upright, which
// keeps it out of the rotation transforms below.
bool isUpright(double angle) {
    return angle == 0 || std::isnan(angle);
}

} // namespace

CorvelFullScreenVideoAnimationController::CorvelFullScreenVideoAnimationController(
    UIViewControllerContextTransitioning& transitionContext, bool dismissal, DonationItems items,
    Ref<UIView> snapshotView)
    : animator_(make<UIViewPropertyAnimator>(duration, make<UICubicTimingParameters>())),
      transitionContext_(&transitionContext),
      keepContext_(retained(dynamic_cast<Object*>(&transitionContext))), isDismissal_(dismissal),
      snapshotView_(std::move(snapshotView)), items_(std::move(items)) {}

double
CorvelFullScreenVideoAnimationController::rotationAngle(UIViewControllerContextTransitioning& context) {
    const UIViewController* from = context.viewControllerForKey(UITransitionContextKey::from);
    // viewIfLoaded() keeps the question from loading a view that does not exist yet.
    const UIView* view = from ? from->viewIfLoaded() : nullptr;
    if (!view)
        return 0;
    // A rotation by t has a = cos t and b = sin t, so atan2(b, a) gives t back. A quarter turn has
    // a = 0 and b = 1 and gives about 1.571; the identity has a = 1 and b = 0 and gives 0.
    const CGAffineTransform transform = view->transform();
    return std::atan2(transform.b, transform.a);
}

void CorvelFullScreenVideoAnimationController::init() {
    Object::init();
    const double angle = rotationAngle(*transitionContext_);
    // The transition's views go in before the items, so that the donated views lie above them.
    placeViews(angle);
    for (const Ref<_UIPresentationDonationItem>& item : items_) {
        placeItem(*item, angle);
        if (item->target)
            animateItem(item);
    }
    UIView* fullScreenView = transitionContext_->viewForKey(isDismissal_ ? UITransitionContextKey::from
                                                                         : UITransitionContextKey::to);
    // Holds this controller until the animator ends: completeTransition() can lead the owner to
    // let go of it while this block is still running.
    animator_->addCompletion(
        [self = retained(this), fullScreen = retained(fullScreenView)](UIViewAnimatingPosition position) {
            if (fullScreen)
                fullScreen->setBackgroundColor(self->isDismissal_ ? UIColor::clear() : UIColor::black());
            if (self->snapshotView_)
                self->snapshotView_->removeFromSuperview();
            self->transitionContext_->completeTransition(position == UIViewAnimatingPosition::end);
        });
}

void CorvelFullScreenVideoAnimationController::placeViews(double angle) {
    UIViewControllerContextTransitioning& context = *transitionContext_;
    UIView& container = context.containerView();
    const auto fullScreenKey = isDismissal_ ? UITransitionContextKey::from : UITransitionContextKey::to;
    const auto presenterKey = isDismissal_ ? UITransitionContextKey::to : UITransitionContextKey::from;
    const Ref<UIView> fullScreenView = retained(context.viewForKey(fullScreenKey));
    const Ref<UIView> presenterView = retained(context.viewForKey(presenterKey));
    UIViewController* presenter = context.viewControllerForKey(presenterKey);

    if (!isDismissal_) {
        // While the interface turns, the card as it was stands in for it, turned with the device.
        if (snapshotView_ && !isUpright(angle)) {
            container.addSubview(snapshotView_);
            snapshotView_->setCenter(container.center());
            snapshotView_->setTransform(CGAffineTransform::rotation(angle));
        }
        if (fullScreenView) {
            container.addSubview(fullScreenView);
            fullScreenView->setFrame(container.bounds());
        }
        return;
    }
    if (presenterView && presenter) {
        // The view for the key may be a wrapper and not the presenter's own view. In that case the
        // wrapper is left where it is and the presenter's view is put back into it.
        if (presenterView == presenter->view())
            container.addSubview(presenterView);
        else
            presenterView->addSubview(presenter->view());
        // Settles the presenter's layout now, since animateItem() may read target frames from it,
        // and keeps this pass from being animated itself.
        UIView::performWithoutAnimation([&] { presenterView->layoutIfNeeded(); });
    }
    if (fullScreenView)
        fullScreenView->setBackgroundColor(UIColor::clear());
}

void CorvelFullScreenVideoAnimationController::placeItem(_UIPresentationDonationItem& item, double angle) {
    UIView& container = transitionContext_->containerView();
    const Ref<UIView>& view = item.view();
    // Measured while the view is still in its old superview; after the move the same conversion
    // would give another place.
    const CGRect start = container.convertRectFromView(view->bounds(), view.get());
    // The frame or centre set below has to hold in the container, so the view leaves constraint
    // layout for the length of the flight.
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    if (isUpright(angle)) {
        view->setFrame(start);
    } else {
        // A frame has no defined meaning under a rotation, so bounds and centre are set in its
        // place. An item measured at x 20 with width 200 gets centre x 120.
        view->setBounds({view->bounds().origin, start.size});
        view->setCenter({start.midX(), container.bounds().height() / 2});
        view->setTransform(CGAffineTransform::rotation(angle));
    }
    container.addSubview(view);
}

void CorvelFullScreenVideoAnimationController::animateItem(const Ref<_UIPresentationDonationItem>& item) {
    const Ref<_UIPresentationDonationTarget> target = item->target;
    const Ref<UIView> container = retained(&transitionContext_->containerView());
    // Both sides prepare inside the animation block, so view changes they make there are animated
    // too. targetFrame, and adopt further down, are called without a test, so a target must set
    // both.
    animator_->addAnimations([item, target, container] {
        if (target->prepareForAdoption)
            target->prepareForAdoption(*item);
        if (item->prepareForAdoption)
            item->prepareForAdoption(*target);
        // The rotation is taken off before the frame is set, because a frame only means something
        // under the identity.
        item->view()->setTransform(CGAffineTransform::identity());
        item->view()->setFrame(
            container->convertRectFromView(target->targetFrame(*item), target->containerView().get()));
    });
    animator_->addCompletion([item, target](UIViewAnimatingPosition position) {
        const bool finished = position == UIViewAnimatingPosition::end;
        // The target takes the view before the item's finishAdoption runs, so a donor can drop its
        // own reference there. If the animator ended anywhere but at its end, adopt is skipped and
        // finishAdoption(false) is the donor's moment to take the view back.
        if (finished)
            target->adopt(*item);
        if (item->finishAdoption)
            item->finishAdoption(finished, *target);
        if (target->finalizeAdoption)
            target->finalizeAdoption(finished, *item);
    });
}

} // namespace corvel
