/*
 * Shows the video full screen under the player's overlay, and decides when that overlay hides. The
 * artwork view, which carries the video, arrives through adoptWithArtworkView() and is laid below
 * the overlay that viewDidLoad() installs. Taps, playback changes and overlay events all end in
 * resetIdleTimer() or stopIdleTimer(), which share one timer; when it fires, the overlay and the
 * home indicator go away together. The transition code in the same class sets and clears the
 * artwork reference, so methods here must work without one.
 */
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"

#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Views/GestureRecognizerHandler.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Playback/MPWeakTimer.h"
#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace corvel {
namespace {

/// The constraints that make `view` fill `container`, centred.
std::vector<Ref<NSLayoutConstraint>> fillingConstraints(UIView& view, UIView& container) {
    // Returned inactive. The caller activates them once `view` is inside `container`, since
    // constraints between views with no common ancestor cannot be activated.
    return {
        view.centerXAnchor().constraintEqualTo(container.centerXAnchor()),
        view.centerYAnchor().constraintEqualTo(container.centerYAnchor()),
        view.widthAnchor().constraintEqualTo(container.widthAnchor()),
        view.heightAnchor().constraintEqualTo(container.heightAnchor()),
    };
}

} // namespace

SorvaneCorvelFullScreenVideoViewController::SorvaneCorvelFullScreenVideoViewController(
    Block didDismissHandler)
    : didDismissHandler(std::move(didDismissHandler)) {}

SorvaneCorvelFullScreenVideoViewController::SorvaneCorvelFullScreenVideoViewController(const NSCoder&) {
    fatalError("init(coder:) has not been implemented");
}

SorvaneCorvelFullScreenVideoViewController::~SorvaneCorvelFullScreenVideoViewController() {
    // The timer's callback holds the controller weakly, so a pending timer does not keep this from
    // running.
    if (idleTimer_)
        idleTimer_->invalidate();
}

void SorvaneCorvelFullScreenVideoViewController::init() {
    UIViewController::init();
    // The video turns with the device, whatever the app's own screens allow.
    _setIgnoreAppSupportedOrientations(true);
    // The controller directs its own transitions. The reference is weak, because a strong one to
    // itself would keep it alive for good.
    setTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate>(retained(this)));
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    setModalPresentationCapturesStatusBarAppearance(true);
}

UIInterfaceOrientationMask
SorvaneCorvelFullScreenVideoViewController::supportedInterfaceOrientations() const {
    switch (UIDevice::current().userInterfaceIdiom()) {
    case UIUserInterfaceIdiom::pad:
        return UIInterfaceOrientationMask::all;
    // Landscape only, so opening the video from an upright phone screen turns the interface; the
    // animation controller has a path for views that start out turned.
    case UIUserInterfaceIdiom::phone:
        return UIInterfaceOrientationMask::landscape;
    default:
        return UIInterfaceOrientationMask::portrait;
    }
}

void SorvaneCorvelFullScreenVideoViewController::setPrefersHomeIndicatorHidden(bool hidden) {
    // exchange() stores the new value and gives back the old one, so the platform is asked to
    // update only on a real change. Setting true twice asks once.
    if (std::exchange(prefersHomeIndicatorHidden_, hidden) != hidden)
        setNeedsUpdateOfHomeIndicatorAutoHidden();
}

// MARK: The view

void SorvaneCorvelFullScreenVideoViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& root = *view();
    videoOverlayView_ = CorvelDataProvider::current().player()->videoOverlayView();
    if (!videoOverlayView_)
        fatalError("The player made no overlay for full-screen video");
    videoOverlayView_->setHostViewController(weak(this));
    videoOverlayView_->setDelegate(WeakRef<VideoOverlayViewDelegate>(retained(this)));
    // Hidden until viewDidAppear(), so the controls do not show during the opening transition.
    videoOverlayView_->setHidden(true, false);
    UIView& overlay = *videoOverlayView_->view();
    // The overlay fills the video's screen whatever frame the host gave it: left to become constraints, that
    // frame would hold it at the size of the video or wherever the host made it.
    overlay.setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added before its constraints are activated, because they tie it to the root view.
    root.addSubview(videoOverlayView_->view());
    NSLayoutConstraint::activateConstraints(fillingConstraints(overlay, root));

    const auto doubleTap = make<UITapGestureRecognizer>();
    doubleTap->numberOfTapsRequired = 2;
    // Weakly: a finger that is still down keeps the view and its recognizers after the controller has gone.
    addHandler(*doubleTap, weakly(this, &SorvaneCorvelFullScreenVideoViewController::toggleScaleMode));
    root.addGestureRecognizer(doubleTap);

    const auto singleTap = make<UITapGestureRecognizer>();
    // Without this the first tap of a double tap would also toggle the overlay. The price is that
    // a single tap acts only once a second tap can no longer follow.
    singleTap->requireGestureRecognizerToFail(*doubleTap);
    addHandler(*singleTap, weakly(this, &SorvaneCorvelFullScreenVideoViewController::toggleOverlay));
    root.addGestureRecognizer(singleTap);

    // Weakly: a state change may be posted while the controller is on its way out.
    playbackStateChangedNotificationObserver_ = make<NotificationObserver>(
        std::string(MPAVControllerPlaybackStateChangedNotification), nullptr,
        weakly(this, &SorvaneCorvelFullScreenVideoViewController::playbackStateDidChange));
}

void SorvaneCorvelFullScreenVideoViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // The overlay is shown before the timer starts, so the idle time counts from when the controls
    // can be seen.
    videoOverlayView_->setHidden(false, false);
    resetIdleTimer();
}

void SorvaneCorvelFullScreenVideoViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    videoOverlayView_->setHidden(true, false);
    // Keeps the timer from firing and touching the overlay while the screen is going away.
    stopIdleTimer();
    // A copy is called, so the handler may clear or replace the field while it runs.
    if (const Block handler = didDismissHandler)
        handler();
}

void SorvaneCorvelFullScreenVideoViewController::adoptWithArtworkView(const Ref<CorvelContentView>& artwork) {
    UIView& root = *view();
    // Index 0 puts the artwork at the back, below the overlay that viewDidLoad() added. It must be
    // in the root view before the constraints at the end are activated.
    root.insertSubview(artwork, 0);
    artworkView_ = artwork;
    // This also runs after a cancelled dismissal, when the target may already have prepared the
    // view for its own screen, so the mode is set again.
    artwork->setMode(CorvelContentView::Mode::fullScreen());
    // Ends the hold on artwork updates that began when the view was prepared for its flight.
    artwork->setDeferArtworkUpdates(false);
    // The transition switched the view to frame layout; left that way, its frame would become
    // constraints that compete with the ones below.
    artwork->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints(fillingConstraints(*artwork, root));
}

// MARK: The overlay

void SorvaneCorvelFullScreenVideoViewController::resetIdleTimer() {
    // Any earlier timer goes first, so at most one is pending and the idle time starts over.
    stopIdleTimer();
    const KDHVNVideoView* video = artworkView_ ? artworkView_->videoView().get() : nullptr;
    // Only a player known not to be playing keeps the overlay up. With no artwork, no video view
    // or no player yet, the timer still starts.
    if (video && video->player() && static_cast<long>(video->player()->state()) != playingState)
        return;
    idleTimer_ = MPWeakTimer::timerWithInterval(
        idleInterval, false, weakly(this, &SorvaneCorvelFullScreenVideoViewController::idleTimerDidFire));
}

void SorvaneCorvelFullScreenVideoViewController::stopIdleTimer() {
    // The field is emptied before the timer is invalidated, so a second call finds nothing to do.
    if (const Ref<MPWeakTimer> timer = std::exchange(idleTimer_, nullptr))
        timer->invalidate();
}

void SorvaneCorvelFullScreenVideoViewController::idleTimerDidFire() {
    setPrefersHomeIndicatorHidden(true);
    videoOverlayView_->setHidden(true, true);
    // The timer has fired; this drops the spent object so that the field is set only while one is
    // pending.
    stopIdleTimer();
}

void SorvaneCorvelFullScreenVideoViewController::toggleOverlay() {
    // The new state is the opposite of the present one: a visible overlay gives true, which hides
    // both it and the home indicator.
    const bool hidden = !videoOverlayView_->view()->isHidden();
    setPrefersHomeIndicatorHidden(hidden);
    videoOverlayView_->setHidden(hidden, true,
                                 weakly(this, [](SorvaneCorvelFullScreenVideoViewController& self) {
                                     // Looked up again once the change is done, because another
                                     // tap or the timer may have acted in between. Only an overlay
                                     // that is showing needs a timer to hide it.
                                     if (!self.videoOverlayView_->view()->isHidden())
                                         self.resetIdleTimer();
                                 }));
}

void SorvaneCorvelFullScreenVideoViewController::toggleScaleMode() {
    if (artworkView_ && artworkView_->videoView())
        artworkView_->videoView()->toggleScaleMode(true);
}

void SorvaneCorvelFullScreenVideoViewController::playbackStateDidChange(const Notification& notification) {
    const auto found = notification.userInfo.find(MPAVControllerNewStateParameter);
    if (found == notification.userInfo.end())
        return;
    std::optional<long> state;
    // The state may come as a long or as the enum. The pointer form of any_cast gives null on a
    // mismatch where the other form throws, and it matches the exact type, so a plain int is
    // ignored like any other type.
    if (const auto* number = std::any_cast<long>(&found->second))
        state = *number;
    else if (const auto* playerState = std::any_cast<HVNPlayerState>(&found->second))
        state = static_cast<long>(*playerState);
    if (!state)
        return;
    // While playback is not running the overlay stays up, as there is no timer left to hide it;
    // playing again starts a full idle interval.
    if (*state == playingState)
        resetIdleTimer();
    else
        stopIdleTimer();
}

void SorvaneCorvelFullScreenVideoViewController::overlayDidBegin(VideoOverlayViewProtocol&,
                                                                 MPVideoOverlayUserEventType event) {
    stopIdleTimer();
    // One bit for each type of event, not a count: two begins of the same type are cleared by one
    // finish.
    activeOverlayEvents_ |= event;
}

void SorvaneCorvelFullScreenVideoViewController::overlayEventDidFinish(MPVideoOverlayUserEventType event) {
    activeOverlayEvents_ &= ~event;
    // The timer waits for the last event. If two types are under way, the end of the first leaves
    // the other's bit set and nothing starts; the end of the second leaves zero and the idle time
    // begins anew.
    if (activeOverlayEvents_ == MPVideoOverlayUserEventType{})
        resetIdleTimer();
}

void SorvaneCorvelFullScreenVideoViewController::overlayDidEnd(VideoOverlayViewProtocol&,
                                                               MPVideoOverlayUserEventType event) {
    overlayEventDidFinish(event);
}

void SorvaneCorvelFullScreenVideoViewController::overlayDidCancel(VideoOverlayViewProtocol&,
                                                                  MPVideoOverlayUserEventType event) {
    // A cancelled event counts as finished; otherwise its bit would stay set and later events
    // could not restart the timer.
    overlayEventDidFinish(event);
}

void SorvaneCorvelFullScreenVideoViewController::overlayTappedPictureInPictureButton(
    VideoOverlayViewProtocol&) {
    CorvelDataProvider::current().player()->startPictureInPicture();
}

void SorvaneCorvelFullScreenVideoViewController::overlayTappedBackButton(VideoOverlayViewProtocol&) {
    // The dismissal runs through this controller's own transition, which offers the artwork back
    // to the screen below.
    dismissViewControllerAnimated(true);
}

} // namespace corvel
