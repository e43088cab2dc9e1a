/*
 * Makes the controller the delegate and animator of its own transitions, and both a taker and a
 * giver of the artwork view. The platform first asks for an animator, which records the direction,
 * then calls animateTransition(), which collects the donated items and starts an animation
 * controller, and at the end animationEnded(), which clears the state of that one transition. On
 * the way in the artwork arrives through the donation target; on the way out it leaves as a
 * donation item.
 */
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"

#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Video/CorvelFullScreenVideoAnimationController.h"

namespace corvel {
namespace {

/// The name under which the now-playing screen offers its artwork, and under which it takes it back.
constexpr std::string_view artworkIdentifier = "Artwork";
/// The name under which this controller takes the artwork.
constexpr std::string_view fullScreenIdentifier = "FullScreen";

} // namespace

Ref<UIViewControllerAnimatedTransitioning>
SorvaneCorvelFullScreenVideoViewController::animationControllerForPresentedController(UIViewController&,
                                                                                      UIViewController&,
                                                                                      UIViewController&) {
    // The direction is recorded here because animateTransition() is given only the context and has
    // to know which way it goes.
    isDismissal_ = false;
    return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
}

Ref<UIViewControllerAnimatedTransitioning>
SorvaneCorvelFullScreenVideoViewController::animationControllerForDismissedController(UIViewController&) {
    isDismissal_ = true;
    return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
}

TimeInterval
SorvaneCorvelFullScreenVideoViewController::transitionDuration(UIViewControllerContextTransitioning*) const {
    // Before animateTransition() there is no animation to ask, so the default answers; after it,
    // the animator's own duration does.
    return animation_ ? animation_->animator()->duration() : defaultTransitionDuration;
}

void SorvaneCorvelFullScreenVideoViewController::animateTransition(
    UIViewControllerContextTransitioning& context) {
    std::vector<Object*> donors;
    // "From" comes before "to", so the donors are listed in that order. A missing controller, or
    // one that does not donate, is left out.
    for (const UITransitionContextKey key : {UITransitionContextKey::from, UITransitionContextKey::to}) {
        UIViewController* controller = context.viewControllerForKey(key);
        if (controller && dynamic_cast<_UIPresentationDonating*>(controller))
            donors.push_back(controller);
    }
    DonationItems items = _UIPresentationDonationItemsFromDonors(donors, context);
    // Making the object already lays out the views and queues the animations, so the items must be
    // complete by now. All that is left is to start it.
    animation_ = make<CorvelFullScreenVideoAnimationController>(context, isDismissal_, std::move(items),
                                                                snapshotView_);
    animation_->animator()->startAnimation();
}

Ref<UIViewPropertyAnimator> SorvaneCorvelFullScreenVideoViewController::interruptibleAnimatorForTransition(
    UIViewControllerContextTransitioning&) {
    // The platform asks only after the animation has begun.
    return animation_ ? animation_->animator() : nullptr;
}

void SorvaneCorvelFullScreenVideoViewController::animationEnded(bool) {
    // The animation holds the transition context and the donated items, so letting go here keeps
    // them from outliving the transition.
    animation_ = nullptr;
    isDismissal_ = false;
    snapshotView_ = nullptr;
}

DonationTargets SorvaneCorvelFullScreenVideoViewController::donationTargetsForTransitionContext(
    UIViewControllerContextTransitioning&) {
    const auto target = make<_UIPresentationDonationTarget>(std::string(fullScreenIdentifier), view());
    target->prepareForAdoption = [](_UIPresentationDonationItem& item) {
        if (auto* artwork = dynamic_cast<CorvelContentView*>(item.view().get())) {
            // Artwork updates are held back from here, while the view is in flight, until
            // adoptWithArtworkView() lets them through again.
            artwork->setDeferArtworkUpdates(true);
            artwork->setMode(CorvelContentView::Mode::fullScreen());
        }
    };
    // Asked for inside the animation block, so it gives the bounds the view has at that time. The
    // weak hold keeps the target from extending the controller's life.
    target->targetFrame = weakly(this, [](SorvaneCorvelFullScreenVideoViewController& self,
                                          _UIPresentationDonationItem&) { return self.view()->bounds(); });
    target->adopt =
        weakly(this, [](SorvaneCorvelFullScreenVideoViewController& self, _UIPresentationDonationItem& item) {
            // An item whose view is of another class is not adopted.
            if (const auto artwork = std::dynamic_pointer_cast<CorvelContentView>(item.view()))
                self.adoptWithArtworkView(artwork);
        });
    return {target};
}

Ref<_UIPresentationDonationItem>
SorvaneCorvelFullScreenVideoViewController::donationItemForTarget(_UIPresentationDonationTarget& target) {
    // There is something to give only while this controller holds the artwork, and only to a
    // target that goes by the artwork's name.
    if (!artworkView_ || target.identifier() != artworkIdentifier)
        return nullptr;
    const auto item = make<_UIPresentationDonationItem>(std::string(artworkIdentifier), artworkView_);
    // The artwork is held strongly so that it can be put back even if nothing else keeps it; the
    // controller is held weakly and may be gone by then.
    item->finishAdoption = [self = weak(this), artwork = artworkView_](bool finished,
                                                                       _UIPresentationDonationTarget&) {
        const Ref<SorvaneCorvelFullScreenVideoViewController> controller = self.lock();
        if (!controller)
            return;
        // After a finished dismissal the target has the view, so only the reference is dropped.
        // After a cancelled one the view still sits in the transition's container under frame
        // layout, and adopting it again restores its parent and constraints.
        if (finished)
            controller->artworkView_ = nullptr;
        else
            controller->adoptWithArtworkView(artwork);
    };
    return item;
}

} // namespace corvel
