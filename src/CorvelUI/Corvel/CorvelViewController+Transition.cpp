#include "CorvelUI/Corvel/CorvelViewController.h"

#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Utilities/Views/BlurEffects.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

#include <algorithm>

namespace corvel {
namespace {

/// Each of the two steps of the basic animator's keyframes takes half of its time.
constexpr double keyframeLength = 0.5;

SorvaneCorvelControlsViewController&
requireControls(const Ref<SorvaneCorvelControlsViewController>& controls) {
    if (!controls)
        fatalError("The now-playing screen has no controls in a card transition");
    return *controls;
}

} // namespace

// MARK: The artwork going elsewhere

Ref<_UIPresentationDonationItem>
CorvelViewController::donationItemForTarget(_UIPresentationDonationTarget& target) {
    const Ref<CorvelContentView> artwork =
        controlsViewController_ ? controlsViewController_->artworkView() : nullptr;
    if (!artwork)
        return nullptr;
    if (target.identifier() != artworkDonationIdentifier &&
        target.identifier() != fullScreenDonationIdentifier)
        return nullptr;
    auto item = make<_UIPresentationDonationItem>(artworkDonationIdentifier, artwork);
    // The view's mode is the target's business until the transition has ended.
    item->prepareForAdoption = [self = retained(this)](_UIPresentationDonationTarget&) {
        requireControls(self->controlsViewController_).setDeferArtworkModeUpdates(true);
    };
    item->finishAdoption = [self = retained(this), artwork](bool adopted, _UIPresentationDonationTarget&) {
        self->finishArtworkAdoption(adopted, artwork);
    };
    return item;
}

void CorvelViewController::finishArtworkAdoption(bool adopted, const Ref<CorvelContentView>& artworkView) {
    SorvaneCorvelControlsViewController& controls = requireControls(controlsViewController_);
    controls.setDeferArtworkModeUpdates(false);
    if (adopted) {
        controls.setArtworkView(nullptr);
        return;
    }
    controls.adoptWithArtworkView(artworkView);
    controls.updateArtworkMode(*artworkView);
}

// MARK: The artwork coming here

DonationTargets
CorvelViewController::donationTargetsForTransitionContext(UIViewControllerContextTransitioning&) {
    SorvaneCorvelControlsViewController& controls = requireControls(controlsViewController_);
    auto target = make<_UIPresentationDonationTarget>(artworkDonationIdentifier, controls.view());
    target->targetFrame = [self = retained(this)](_UIPresentationDonationItem&) {
        return requireControls(self->controlsViewController_).artworkLayoutGuide()->layoutFrame();
    };
    target->prepareForAdoption = [self = retained(this)](_UIPresentationDonationItem& item) {
        self->prepareArtworkTarget(item);
    };
    target->adopt = [self = retained(this)](_UIPresentationDonationItem& item) {
        const auto artwork = std::dynamic_pointer_cast<CorvelContentView>(item.view());
        if (!artwork)
            return;
        requireControls(self->controlsViewController_).adoptWithArtworkView(artwork);
        // The item may have changed while the view was away, as it may while full-screen video holds it.
        const Ref<HVNPlayerResponse> ondrel =
            systemOndrelResponse(self->playerRequestController_->response());
        artwork->setVideoView(ondrel ? currentPlayerVideoView() : nullptr);
    };
    // The list stays still under the flying view, whichever way the transition ends.
    target->finalizeAdoption = [self = retained(this)](bool, _UIPresentationDonationItem&) {
        self->collectionView_->setScrollEnabled(true);
    };
    return {target};
}

void CorvelViewController::prepareArtworkTarget(_UIPresentationDonationItem& item) {
    collectionView_->setScrollEnabled(false);
    const auto artwork = std::dynamic_pointer_cast<CorvelContentView>(item.view());
    if (!artwork)
        return;
    SorvaneCorvelControlsViewController& controls = requireControls(controlsViewController_);
    controls.setDeferArtworkModeUpdates(false);
    controls.updateArtworkMode(*artwork);
}

// MARK: Animations

void CorvelViewController::performAnimationsForTransitionContext(
    UIViewControllerContextTransitioning&, const DonationItems& items,
    _UIPalettePresentationAnimationCoordinator& coordinator) {
    SorvaneCorvelControlsViewController& controls = requireControls(controlsViewController_);
    const bool dismissal = coordinator.isDismissal();
    const Ref<CorvelChevronView> chevron = controls.chevronView();
    if (!chevron)
        fatalError("The now-playing controls have no chevron in a card transition");

    collectionView_->setAlpha(dismissal ? 1 : 0);
    UIColor startColor = UIColor::white(), endColor = UIColor::clear();
    if (!dismissal) {
        // The list starts with the controls' artwork slot where the flying artwork's bottom is, so that the
        // rest of the controls rise up under it.
        const auto artwork = std::ranges::find_if(items, [](const Ref<_UIPresentationDonationItem>& item) {
            return item->identifier() == artworkDonationIdentifier;
        });
        const CGFloat artworkHeight = artwork != items.end() ? (*artwork)->view()->bounds().maxY() : 0;
        collectionView_->setContentOffset(
            {0, controls.artworkLayoutGuide()->layoutFrame().maxY() - artworkHeight});
        std::swap(startColor, endColor);
    }
    backgroundView_->setEffect(SorvaneTabBarPaletteBlurEffect::shared());
    backgroundView_->contentView()->setBackgroundColor(startColor);
    chevron->setAlpha(dismissal ? 1 : 0);

    const TimeInterval duration = coordinator.basicAnimator()->duration();
    coordinator.basicAnimator()->addAnimations([self = retained(this), chevron, dismissal, endColor,
                                                duration] {
        UIView::animateKeyframes({.duration = duration}, [&] {
            // Opening, the background turns white first and the chevron comes after; closing, the other way.
            UIView::addKeyframe(dismissal ? 0 : keyframeLength, keyframeLength,
                                [&] { chevron->setAlpha(dismissal ? 0 : 1); });
            UIView::addKeyframe(dismissal ? keyframeLength : 0, keyframeLength,
                                [&] { self->backgroundView_->contentView()->setBackgroundColor(endColor); });
        });
    });
    coordinator.easingAnimator()->addAnimations(
        [self = retained(this), dismissal] { self->collectionView_->setAlpha(dismissal ? 0 : 1); });

    chevron->setTransform(CGAffineTransform::translation(0, collectionView_->contentOffset().y));
    coordinator.ascentDescentAnimator()->addAnimations([self = retained(this), chevron] {
        self->collectionView_->setContentOffset({});
        chevron->setTransform({});
    });
    // The material is only for the way up or down: at rest the white or the clear colour is all there is.
    coordinator.addCompletion(
        [self = retained(this)](UIViewAnimatingPosition) { self->backgroundView_->setEffect(nullptr); });
}

UIScrollView* CorvelViewController::scrollViewForDismissalInteraction() {
    return collectionView_.get();
}

} // namespace corvel
