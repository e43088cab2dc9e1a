/*
 * Feeds the framework's controls with the player's responses. `viewDidLoad` embeds the controls,
 * prepares a request that names the player's path and starts the loading. Each response that
 * arrives is put in place on the main queue and then handed to the controls, and a change of path
 * asks for a reload. The destructor ends the loading.
 */
#include "NowPlayingStandIn.h"

#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

namespace example {

NowPlayingStandIn::NowPlayingStandIn() : controls_(make<SorvaneCorvelControlsViewController>()) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

NowPlayingStandIn::~NowPlayingStandIn() {
    responses_->endAutomaticResponseLoading();
}

void NowPlayingStandIn::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& page = *view();
    page.setBackgroundColor(UIColor::white());

    addChildViewController(controls_);
    UIView& controls = *controls_->view();
    controls.setTranslatesAutoresizingMaskIntoConstraints(false);
    page.addSubview(controls_->view());
    // The controls' height is the page's, less the bars of the device.
    NSLayoutConstraint::activateConstraints({
        controls.topAnchor().constraintEqualTo(page.safeAreaLayoutGuide().topAnchor()),
        controls.bottomAnchor().constraintEqualTo(page.safeAreaLayoutGuide().bottomAnchor()),
        controls.leadingAnchor().constraintEqualTo(page.leadingAnchor()),
        controls.trailingAnchor().constraintEqualTo(page.trailingAnchor()),
    });
    controls_->didMoveToParentViewController(this);
    controls_->adoptWithArtworkView(make<CorvelContentView>());

    const auto request = make<HVNPlayerRequest>();
    request->label = "NowPlayingStandIn";
    responses_->setRequest(request);
    // Held weakly, since this screen owns the response controller and a strong reference back
    // would keep both alive.
    responses_->setDelegate(weak(this));
    // Gives the request its first path before loading begins; the observation below takes care of
    // later changes.
    followPlayerPath();
    playerPathObservation_ = CorvelDataProvider::current().player()->observeKey(
        std::string(PlayerProtocol::metadataPlayerPathKey),
        weakly(this, &NowPlayingStandIn::followPlayerPath));
    responses_->beginAutomaticResponseLoading();
}

/// A player that moves to another route gets a new path, and the responses follow it.
void NowPlayingStandIn::followPlayerPath() {
    // Changes the request in place, so the request must already be set, and the controller has to
    // be told that it changed.
    responses_->request()->playerPath = CorvelDataProvider::current().player()->metadataPlayerPath();
    responses_->setNeedsReloadForSignificantRequestChange();
}

void NowPlayingStandIn::controllerDefersResponseReplacement(MPRequestResponseController&, Block replacement) {
    // The replacement runs first, so that `response()` then returns the new response. It runs even
    // if the screen has gone by then; only the handover to the controls needs the screen.
    DispatchQueue::main().async([self = weak(this), replacement = std::move(replacement)] {
        replacement();
        if (const auto standIn = self.lock())
            standIn->controls_->setResponse(standIn->responses_->response());
    });
}

} // namespace example
