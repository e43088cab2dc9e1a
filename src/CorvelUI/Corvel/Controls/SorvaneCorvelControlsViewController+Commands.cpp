#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"

#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"
#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/ContextActions/CorvelContextActionConfiguration.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"
#include "CorvelUI/Utilities/Dispatch/DeinitTriggeredClosure.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Playback/HVNPlayerChangeRequest.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Widgets/MPVolumeSlider.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace corvel {

namespace {

Ref<HVNPlayerResponseItem> itemOf(const Ref<HVNPlayerResponse>& response) {
    return response ? currentItem(response->tracklist()) : nullptr;
}

} // namespace

void SorvaneCorvelControlsViewController::seek(UIControl& sender) {
    const auto* control = dynamic_cast<PlayerTimeControl*>(&sender);
    const Ref<HVNPlayerResponseItem> item = itemOf(systemOndrelResponse_);
    if (!control || !item || !item->seekCommand())
        return;
    if (auto request = item->seekCommand()->changePositionToElapsedInterval(control->selectedElapsedTime()))
        HVNPlayerChangeRequest::performRequest(std::move(request));
}

void SorvaneCorvelControlsViewController::performTransportAction(ButtonConfiguration::Action action,
                                                                 CorvelTransportButton& button) {
    using enum ButtonConfiguration::Action;
    const bool isSide = &button == leftButton_.get() || &button == rightButton_.get();
    // The touch that ends a hold is not also a tap.
    if (action == touchUpInside && isSide && button.isHolding())
        return;
    if (action == holdEnd) {
        // The hold ends as it began, whatever the button has come to stand for meanwhile.
        const auto began = holdEndHandlers_.extract(&button);
        if (!began.empty() && began.mapped())
            began.mapped()(button);
        return;
    }
    const std::optional<ButtonConfiguration>& configuration =
        &button == leftButton_.get()    ? leftButtonConfiguration()
        : &button == rightButton_.get() ? rightButtonConfiguration()
                                        : playPauseStopButtonConfiguration();
    if (!configuration)
        return;
    const auto& handlers = configuration->handlers;
    if (action == holdBegin) {
        const auto end = handlers.find(holdEnd);
        holdEndHandlers_[&button] = end != handlers.end() ? end->second : nullptr;
    }
    if (const auto handler = handlers.find(action); handler != handlers.end())
        handler->second(button);
}

void SorvaneCorvelControlsViewController::changePlaybackSpeed() {
    const Ref<HVNPlayerResponseItem> item = itemOf(systemOndrelResponse_);
    if (!item)
        return;
    const PlayerProtocol& player = *CorvelDataProvider::current().player();
    const float rate =
        player.hasPreferredPlaybackRate() ? player.preferredPlaybackRate() : item->duration().defaultRate;
    const PlayerPlaybackSpeed next = player.nextPlaybackSpeed(player.playbackSpeed(rate));
    // Without a rate command the player is asked for nothing.
    if (const auto& command = item->playbackRateCommand())
        HVNPlayerChangeRequest::performRequest(command->setPlaybackRate(rawValue(next)));
}

void SorvaneCorvelControlsViewController::updateRoute() {
    const Ref<HVNPlayerPath> path = CorvelDataProvider::current().player()->metadataPlayerPath();
    const Ref<MPAVRoute> pathRoute = path ? path->route() : nullptr;
    if (!pathRoute)
        return;
    const Ref<MPAVRoute> route =
        pathRoute->isDeviceRoute() ? MPAVRoutingController::systemRoute() : pathRoute;
    volumeSlider_->setRoute(route);
    updateRouteButtonTitle(*route);
}

void SorvaneCorvelControlsViewController::updateRouteButtonTitle(const MPAVRoute& route) {
    wevraButton_->setTitle(route.isDeviceSpeakerRoute() ? std::string() : route.routeName());
}

void SorvaneCorvelControlsViewController::mediaControlsViewControllerDidSelectRoute(
    MPMediaControlsStandaloneViewController&, const Ref<MPAVRoute>& route) {
    dispatch_to_main_queue([self = weak(this), route] {
        if (const auto controller = self.lock())
            controller->didSelectRoute(route);
    });
}

void SorvaneCorvelControlsViewController::didSelectRoute(const Ref<MPAVRoute>& route) {
    CorvelDataProvider::current().player()->selectRoute(route);
}

Ref<CorvelContextActionConfiguration>
SorvaneCorvelControlsViewController::makeContextActionConfiguration() const {
    const Ref<HVNPlayerResponseItem> item = itemOf(systemOndrelResponse_);
    const auto episode = std::dynamic_pointer_cast<MPModelPodcastEpisode>(
        item ? innermostContentItemObject(item->metadataObject()) : nullptr);
    return episode ? make<CorvelContextActionConfiguration>(episode) : nullptr;
}

void SorvaneCorvelControlsViewController::showContextActions() {
    const Ref<CorvelContextActionConfiguration> configuration = makeContextActionConfiguration();
    if (!configuration)
        return;
    if (presentContextActions)
        presentContextActions(*contextButton_, contextButton_->bounds(), configuration);
    else
        corvel::presentContextActions(*this, contextButton_, contextButton_->bounds(), configuration);
}

void SorvaneCorvelControlsViewController::performContextAction(PerformableContextActions action,
                                                               UIView& source) {
    const Ref<ContextActionsProvider>& provider = CorvelDataProvider::current().contextActionsProvider();
    const Ref<CorvelContextActionConfiguration> configuration = makeContextActionConfiguration();
    if (!configuration || !provider)
        return;
    // In the control's own coordinates, so that a popover points at the control itself.
    configuration->setPresentationSource(PresentationSource(
        weak(this), PresentationSource::Position::view(retained(&source), source.bounds())));
    provider->performContextAction(action, configuration);
}

void SorvaneCorvelControlsViewController::updateSleepTimer() {
    const PlayerProtocol& player = *CorvelDataProvider::current().player();
    if (player.isAutoStopTimerActive())
        queueControlsView_->updateButtons(player.autoStopTimeRemaining());
    else if (queueControlsView_->isShowingSleepTimer())
        queueControlsView_->updateButtons(std::nullopt);
}

void SorvaneCorvelControlsViewController::dismiss() {
    dismissViewControllerAnimated(true);
}

bool SorvaneCorvelControlsViewController::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    return artworkLayoutGuide_->layoutFrame().contains(recognizer.locationInView(view().get()));
}

void SorvaneCorvelControlsViewController::videoGestureRecognized() {
    if (artworkView_ && artworkView_->videoView())
        beginFullscreenTransition();
}

void SorvaneCorvelControlsViewController::beginFullscreenTransition() {
    if (!view()->window() || presentingVideo_ || !makeFullscreenVideoViewController)
        return;
    presentingVideo_ = true;
    closesVideoOnceShown_ = false;
    const Ref<UIViewController> fullscreen =
        makeFullscreenVideoViewController(weakly(this, [](SorvaneCorvelControlsViewController& self) {
            self.fullscreenVideoViewController_ = nullptr;
        }));
    // The flag stays up until the completion has run and been let go of, whether or not it ever runs.
    const auto presentingEnds = make<DeinitTriggeredClosure>(
        weakly(this, [](SorvaneCorvelControlsViewController& self) { self.presentingVideo_ = false; }));
    presentViewController(fullscreen, true, [self = weak(this), fullscreen, presentingEnds] {
        const auto controller = self.lock();
        if (!controller)
            return;
        controller->fullscreenVideoViewController_ = fullscreen;
        if (std::exchange(controller->closesVideoOnceShown_, false)) {
            std::exchange(controller->fullscreenVideoViewController_, nullptr)
                ->dismissViewControllerAnimated(true);
            return;
        }
        // The item may have changed while the video opened: a response that came meanwhile found nothing
        // to close.
        const Ref<HVNPlayerResponseItem> item = itemOf(controller->systemOndrelResponse_);
        controller->closeFullscreenVideoIfNeeded(
            item && item->duration().duration <=
                        HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(item->duration()));
    });
}

void SorvaneCorvelControlsViewController::_preparePresentationControllerForPresenting(
    UIPresentationController& presentation) {
    UIViewController::_preparePresentationControllerForPresenting(presentation);
    auto* fullScreen =
        dynamic_cast<SorvaneCorvelFullScreenVideoViewController*>(presentation.presentedViewController());
    if (!fullScreen)
        return;
    if (artworkView_)
        artworkView_->setHidden(true);
    // The card that holds these controls: on the way in the video grows over it, on the way out it is what
    // the video shrinks back into.
    const Ref<UIViewController> card = retained(presentation.presentingViewController());
    const auto cardPresentation = [card]() -> const UIPresentationController* {
        const UIPresentationController* own = card ? card->presentationController() : nullptr;
        return own ? own->_activePresentationController() : nullptr;
    };
    const auto cardView = [cardPresentation]() -> UIView* {
        const UIPresentationController* shown = cardPresentation();
        return shown ? shown->presentedView() : nullptr;
    };
    // The presentation controller belongs to the full-screen controller, which outlives its blocks.
    presentation._customFromViewForCurrentTransition = [fullScreen, cardView] {
        return fullScreen->isBeingPresented() ? cardView() : fullScreen->view().get();
    };
    presentation._customToViewForCurrentTransition = [fullScreen, cardView] {
        return fullScreen->isBeingDismissed() ? cardView() : fullScreen->view().get();
    };
    const UIPresentationController* shown = cardPresentation();
    UIView* cardContainer = shown ? shown->containerView() : nullptr;
    fullScreen->setSnapshotView(cardContainer ? cardContainer->snapshotViewAfterScreenUpdates(true)
                                              : nullptr);
    if (artworkView_)
        artworkView_->setHidden(false);
}

void SorvaneCorvelControlsViewController::deviceOrientationDidChange(const UIDevice& device) {
    const UIDeviceOrientation orientation = device.orientation();
    if (!UIDeviceOrientationIsValidInterfaceOrientation(orientation))
        return;
    const bool closes = !UIDeviceOrientationIsLandscape(orientation) &&
                        orientation != UIDeviceOrientation::portraitUpsideDown &&
                        UIApplication::shared().applicationState() != UIApplicationState::background;
    if (!fullscreenVideoViewController_) {
        // Turned back while the video is still opening: it closes as soon as it is open.
        if (presentingVideo_)
            closesVideoOnceShown_ = closes;
        else if (UIDeviceOrientationIsLandscape(orientation) && artworkView_ && artworkView_->videoView())
            beginFullscreenTransition();
        return;
    }
    if (closes)
        std::exchange(fullscreenVideoViewController_, nullptr)->dismissViewControllerAnimated(true);
}

} // namespace corvel
