#pragma once

#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerResponseTracklist.h"

namespace platform {

/// A player as it was at one moment, and what could be asked of it then. Made on the main thread; immutable.
class HVNPlayerResponse : public Object {
public:
    /// A path that leads to no player gives a response with nothing but the path.
    explicit HVNPlayerResponse(Ref<HVNPlayerPath> path, size_t tracklistLength = 0);

    /// Where the player was at that moment, even if it was asked for by an older path.
    const Ref<HVNPlayerPath>& playerPath() const { return playerPath_; }
    HVNPlayerState state() const { return state_; }

    /// May be none.
    const Ref<HVNPlayerResponseTracklist>& tracklist() const { return tracklist_; }

    /// Each is none where it would make no difference: a playing player offers no `play`.
    const Ref<HVNPlayerCommandRequest>& play() const { return play_; }
    const Ref<HVNPlayerCommandRequest>& pause() const { return pause_; }
    const Ref<HVNPlayerCommandRequest>& stop() const { return stop_; }

private:
    Ref<HVNPlayerPath> playerPath_;
    HVNPlayerState state_ = HVNPlayerState::unknown;
    Ref<HVNPlayerResponseTracklist> tracklist_;
    Ref<HVNPlayerCommandRequest> play_;
    Ref<HVNPlayerCommandRequest> pause_;
    Ref<HVNPlayerCommandRequest> stop_;
};

} // namespace platform
