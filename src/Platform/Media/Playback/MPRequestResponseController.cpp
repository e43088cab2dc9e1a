/*
 * Turns reload requests into numbered responses and installs the newest. `setNeedsReload`
 * schedules `reload` on the main queue, which observes the player, makes a response and hands it
 * to `deliver`. From the delivery queue it goes to the delegate, or straight to `replaceResponse`.
 * The serial is checked on the delivery queue and again at installation, so a response dropped in
 * between is still refused.
 */
#include "Platform/Media/Playback/MPRequestResponseController.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/Media/Playback/HVNPlayerResponse.h"

namespace platform {

void MPRequestResponseController::init() {
    Object::init();
    deliveryQueue_ = make<DispatchQueue>("Player responses");
}

void MPRequestResponseController::setRequest(Ref<HVNPlayerRequest> request) {
    request_ = std::move(request);
    setNeedsReloadForSignificantRequestChange();
}

Ref<HVNPlayerResponse> MPRequestResponseController::response() const {
    const std::lock_guard lock(mutex_);
    return response_;
}

void MPRequestResponseController::beginAutomaticResponseLoading() {
    if (!std::exchange(isLoadingAutomatically_, true))
        setNeedsReload();
}

void MPRequestResponseController::endAutomaticResponseLoading() {
    isLoadingAutomatically_ = false;
    dropPendingResponses();
}

void MPRequestResponseController::setNeedsReload() {
    // The flag is set only while loading is on, and further calls before the reload runs add
    // nothing.
    if (isLoadingAutomatically_ && !std::exchange(isReloadScheduled_, true))
        DispatchQueue::main().async(weakly(this, &MPRequestResponseController::reload));
}

void MPRequestResponseController::setNeedsReloadForSignificantRequestChange() {
    dropPendingResponses();
    setNeedsReload();
}

void MPRequestResponseController::dropPendingResponses() {
    playerObservation_.cancel();
    // Everything made so far becomes unwanted: if 5 was the last made, 4 and 5 are refused and 6
    // gets through.
    lastDropped_ = lastMade_;
}

void MPRequestResponseController::reload() {
    // Cleared before the early return, or no later reload could ever be scheduled.
    isReloadScheduled_ = false;
    if (!isLoadingAutomatically_ || !request_ || !request_->playerPath)
        return;
    logInfo("Loading a player response for " + request_->label);

    const Ref<HVNPlayer> player = request_->playerPath->player();
    // Renewed on each load, since the path may now lead to another player or to none.
    playerObservation_ =
        player ? player->observeChanges(weakly(this, &MPRequestResponseController::setNeedsReload))
               : Subscription();
    deliver(make<HVNPlayerResponse>(request_->playerPath, request_->tracklistRange.end()), ++lastMade_);
}

void MPRequestResponseController::deliver(Ref<HVNPlayerResponse> response, Serial serial) {
    const Block replacement =
        weakly(this, [response = std::move(response), serial](MPRequestResponseController& self) {
            self.replaceResponse(response, serial);
        });
    // `delegate_` belongs to the main thread, so it is copied here and not read on the delivery
    // queue.
    deliveryQueue_->async(
        weakly(this, [listener = delegate_, replacement, serial](MPRequestResponseController& self) {
            if (serial <= self.lastDropped_)
                return;
            if (const auto delegate = listener.lock())
                delegate->controllerDefersResponseReplacement(self, replacement);
            else
                replacement();
        }));
}

void MPRequestResponseController::replaceResponse(Ref<HVNPlayerResponse> response, Serial serial) {
    const std::lock_guard lock(mutex_);
    // Replacements can run late, out of order or twice. Once 7 is installed, both 6 and a second 7
    // are refused.
    if (serial <= lastInstalled_ || serial <= lastDropped_)
        return;
    lastInstalled_ = serial;
    response_.swap(response); // The old one is released once the lock has gone.
}

} // namespace platform
