/*
 * Turns one player response into the state of the left, middle and right buttons. update() offers
 * each button a short ordered list of descriptions; firstEnabled() builds a configuration for one
 * at a time and keeps the first that has a handler. The handlers come from commandRequest(), which
 * finds the request that the response offers for an action, so a description with no request
 * behind it never reaches a button. The requests are found while update() runs and are held by the
 * handlers, so a configuration speaks for the response it was built from and not for a later one.
 */
#include "CorvelUI/Corvel/Transport/TransportControlsController.h"

#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"

namespace corvel {

namespace {

using Configuration = TransportControlsController::ButtonConfiguration;
using Action = Configuration::Action;
using Description = Configuration::Description;
using Request = Ref<HVNPlayerCommandRequest>;

Request firstOffered(std::initializer_list<Request> requests) {
    const auto offered =
        std::ranges::find_if(requests, [](const Request& request) { return request != nullptr; });
    return offered == requests.end() ? nullptr : *offered;
}

/// Finds the request that a tap makes, for each kind of description.
struct TapRequest {
    const HVNPlayerResponse& response;
    // Must follow `response`, which it reads: members are initialized in the order they are
    // declared. May be null, so the overloads that need an item test it.
    const Ref<HVNPlayerResponseItem> item = currentItem(response.tracklist());

    Request operator()(Description::Jump jump) const {
        return item && item->seekCommand() ? item->seekCommand()->jumpByInterval(jump.interval) : nullptr;
    }

    Request operator()(Description::Star star) const {
        return item ? (star.filled ? item->dislikeCommand() : item->likeCommand()).changeValue(true)
                    : nullptr;
    }

    Request operator()(Description::Skip skip) const {
        if (!item || skip.direction == HVNPlayerDirection::none || !response.tracklist()->changeItemCommand())
            return nullptr;
        const HVNChangeItemCommand& change = *response.tracklist()->changeItemCommand();
        // The order decides what a tap does: with no next chapter but both a next section and a
        // next item on offer, it goes to the section.
        if (skip.direction == HVNPlayerDirection::forwards)
            return firstOffered({change.nextChapter(), change.nextSection(), change.nextItem()});
        return firstOffered({change.previousChapter(), change.previousSection(), change.previousItem()});
    }

    Request operator()(Description::Play) const { return response.play(); }
    Request operator()(Description::Pause) const { return response.pause(); }
    // Null for anything but live content, which lets firstEnabled() go on to pause and play.
    Request operator()(Description::Stop) const {
        return item && item->duration().isLiveContent ? response.stop() : nullptr;
    }
};

std::optional<Configuration> firstEnabled(std::initializer_list<Description> candidates,
                                          const HVNPlayerResponse& response) {
    for (const Description& candidate : candidates) {
        // A candidate with no requests gets an empty handler map, so it is dropped here and the
        // next one is tried.
        if (Configuration configuration(candidate, response); configuration.isEnabled())
            return configuration;
    }
    return std::nullopt;
}

/// The jump that the playing item prefers in `direction`; by 0 if it has none.
Description preferredJump(const HVNPlayerResponse& response, HVNPlayerDirection direction) {
    const auto item = currentItem(response.tracklist());
    if (!item || !item->seekCommand())
        return Description::jump(0);
    const HVNSeekCommand& seek = *item->seekCommand();
    const auto& intervals = direction == HVNPlayerDirection::forwards ? seek.preferredForwardJumpIntervals()
                                                                      : seek.preferredBackwardJumpIntervals();
    return Description::jump(intervals.empty() ? 0 : intervals.front());
}

/// A star has no handlers and could never win, so it is not among the candidates.
std::optional<Configuration> jumpOrSkip(const HVNPlayerResponse& response, HVNPlayerDirection direction) {
    return firstEnabled({preferredJump(response, direction), Description::skip(direction)}, response);
}

} // namespace

Request Description::commandRequest(const HVNPlayerResponse& response, Action action) const {
    if (action == Action::touchUpInside)
        return std::visit(TapRequest{response}, kind);

    // From here on the action is a hold, which only a skip answers, by seeking. This does not
    // depend on what a tap would find, so a skip with nowhere to go can still be enabled by its
    // hold handlers.
    const auto* heldSkip = std::get_if<Skip>(&kind);
    const auto item = currentItem(response.tracklist());
    if (!heldSkip || !item || !item->seekCommand())
        return nullptr;
    const HVNSeekCommand& seek = *item->seekCommand();
    return action == Action::holdBegin ? seek.beginSeekWithDirection(heldSkip->direction) : seek.endSeek();
}

Configuration::Handlers Description::handlers(const HVNPlayerResponse& response) const {
    Handlers offered;
    // commandRequest() can find a like or dislike request for a star, so the star is turned away
    // before it is asked.
    if (std::holds_alternative<Star>(kind))
        return offered;
    for (const Action action : {Action::touchUpInside, Action::holdBegin, Action::holdEnd}) {
        // The request is captured by value and so outlives this call. An action without a request
        // gets no entry at all, because isEnabled() only looks at whether the map is empty.
        if (const Request request = commandRequest(response, action))
            offered[action] = [request](UIControl&) { HVNPlayerChangeRequest::performRequest(request); };
    }
    return offered;
}

void TransportControlsController::update(const Ref<HVNPlayerResponse>& response) {
    if (response) {
        leftButtonConfiguration = jumpOrSkip(*response, HVNPlayerDirection::backwards);
        // Stop comes first, so a live item that offers both stop and pause shows stop. Play is
        // reached only when neither of the others is on offer.
        middleButtonConfiguration =
            firstEnabled({Description::stop(), Description::pause(), Description::play()}, *response);
        rightButtonConfiguration = jumpOrSkip(*response, HVNPlayerDirection::forwards);
    } else {
        leftButtonConfiguration = middleButtonConfiguration = rightButtonConfiguration = std::nullopt;
    }
    // A copy is called, so the handler may replace or clear the field while it runs. By now all
    // three configurations are in place.
    if (const Block handler = configurationsChangedHandler)
        handler();
}

} // namespace corvel
