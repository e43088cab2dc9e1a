#include "Platform/Media/Playback/HVNPlayerResponse.h"

#include "Platform/Media/Playback/HVNPlayer.h"

namespace platform {

HVNPlayerResponse::HVNPlayerResponse(Ref<HVNPlayerPath> path, size_t tracklistLength)
    : playerPath_(std::move(path)) {
    const Ref<HVNPlayer> player = playerPath_->player();
    if (!player)
        return;
    playerPath_ = player->playerPath();
    state_ = player->state();
    tracklist_ = make<HVNPlayerResponseTracklist>(*player, tracklistLength);

    if (state_ == HVNPlayerState::playing) {
        pause_ = make<HVNPlayerCommandRequest>(player, &HVNPlayer::pause);
        if (player->capabilities().canStop)
            stop_ = make<HVNPlayerCommandRequest>(player, &HVNPlayer::stop);
    } else if (player->queue().current()) {
        play_ = make<HVNPlayerCommandRequest>(player, &HVNPlayer::play);
    }
}

} // namespace platform
