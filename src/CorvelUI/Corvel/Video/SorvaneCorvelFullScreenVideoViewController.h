#pragma once

#include "CorvelUI/Corvel/Player/VideoOverlayViewProtocol.h"
#include "CorvelUI/Shell/Presentation/_UIPresentationDonation.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {
class MPWeakTimer;
struct Notification;
} // namespace platform

namespace corvel {

class CorvelContentView;
class CorvelFullScreenVideoAnimationController;
class NotificationObserver;

/// The current video alone on the screen, under the overlay that the host's player makes, which hides itself
/// after a while without interaction while the video plays. It owns no video: while it is shown it adopts
/// the now-playing controls' content view and gives it back when it goes, in a transition of its own. The
/// controls make it, present it and hold it until its dismiss handler runs. Main thread only.
class SorvaneCorvelFullScreenVideoViewController : public UIViewController,
                                                   public VideoOverlayViewDelegate,
                                                   public UIViewControllerTransitioningDelegate,
                                                   public UIViewControllerAnimatedTransitioning,
                                                   public _UIPresentationDonating {
public:
    /// How long the overlay stays up without interaction while the video plays.
    static constexpr TimeInterval idleInterval = 5;
    /// The player's state while it plays.
    static constexpr long playingState = 2;
    /// Until a transition has its own animation.
    static constexpr TimeInterval defaultTransitionDuration = 0.3;

    explicit SorvaneCorvelFullScreenVideoViewController(Block didDismissHandler);
    explicit SorvaneCorvelFullScreenVideoViewController(const NSCoder& coder);
    ~SorvaneCorvelFullScreenVideoViewController() override;

    const Ref<CorvelContentView>& artworkView() const { return artworkView_; }
    void setArtworkView(Ref<CorvelContentView> view) { artworkView_ = std::move(view); }
    const Ref<VideoOverlayViewProtocol>& videoOverlayView() const { return videoOverlayView_; }
    const Ref<MPWeakTimer>& idleTimer() const { return idleTimer_; }
    MPVideoOverlayUserEventType activeOverlayEvents() const { return activeOverlayEvents_; }

    /// Runs each time the controller is about to disappear.
    Block didDismissHandler;

    bool prefersHomeIndicatorHidden() const { return prefersHomeIndicatorHidden_; }
    /// Tells the platform only when the answer changes.
    void setPrefersHomeIndicatorHidden(bool hidden);
    bool prefersHomeIndicatorAutoHidden() const override { return prefersHomeIndicatorHidden_; }
    UIViewController* childViewControllerForHomeIndicatorAutoHidden() const override { return nullptr; }

    bool isDismissal() const { return isDismissal_; }
    const Ref<CorvelFullScreenVideoAnimationController>& animation() const { return animation_; }
    const Ref<UIView>& snapshotView() const { return snapshotView_; }
    /// The card as it looked before this controller came; the presenter sets it.
    void setSnapshotView(Ref<UIView> snapshot) { snapshotView_ = std::move(snapshot); }

    /// Puts the view below the overlay, filling this controller's view, in full-screen mode.
    void adoptWithArtworkView(const Ref<CorvelContentView>& view);

    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool prefersStatusBarHidden() const override { return true; }

    // MARK: Overlay
    void overlayDidBegin(VideoOverlayViewProtocol& overlay, MPVideoOverlayUserEventType event) override;
    void overlayDidEnd(VideoOverlayViewProtocol& overlay, MPVideoOverlayUserEventType event) override;
    void overlayDidCancel(VideoOverlayViewProtocol& overlay, MPVideoOverlayUserEventType event) override;
    void overlayTappedPictureInPictureButton(VideoOverlayViewProtocol& overlay) override;
    void overlayTappedBackButton(VideoOverlayViewProtocol& overlay) override;
    void overlayTappedScaleModeButton(VideoOverlayViewProtocol&) override {}
    void overlayDidDismissAlternateTracksPicker(VideoOverlayViewProtocol&) override {}

    // MARK: Transition
    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(UIViewController& presented, UIViewController& presenting,
                                              UIViewController& source) override;
    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(UIViewController& dismissed) override;
    TimeInterval transitionDuration(UIViewControllerContextTransitioning* context) const override;
    void animateTransition(UIViewControllerContextTransitioning& context) override;
    Ref<UIViewPropertyAnimator>
    interruptibleAnimatorForTransition(UIViewControllerContextTransitioning& context) override;
    void animationEnded(bool transitionCompleted) override;

    // MARK: Donation
    DonationTargets
    donationTargetsForTransitionContext(UIViewControllerContextTransitioning& context) override;
    Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget& target) override;

protected:
    void init() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void resetIdleTimer();
    void idleTimerDidFire();
    void stopIdleTimer();
    void toggleOverlay();
    void toggleScaleMode();
    void playbackStateDidChange(const Notification& notification);
    void overlayEventDidFinish(MPVideoOverlayUserEventType event);

    Ref<CorvelContentView> artworkView_;
    Ref<VideoOverlayViewProtocol> videoOverlayView_;
    Ref<MPWeakTimer> idleTimer_;
    MPVideoOverlayUserEventType activeOverlayEvents_{};
    bool prefersHomeIndicatorHidden_ = false;
    Ref<NotificationObserver> playbackStateChangedNotificationObserver_;
    bool isDismissal_ = false;
    Ref<CorvelFullScreenVideoAnimationController> animation_;
    Ref<UIView> snapshotView_;
};

} // namespace corvel
