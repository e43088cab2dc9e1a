#pragma once

#include "Platform/Media/Model/MPModelGenericObject.h"
#include "Platform/Media/Playback/HVNPlayerCommands.h"

namespace platform {

/// One entry of a queue as it was when a response was made, and what could be asked of it then. Immutable.
class HVNPlayerResponseItem : public Object {
public:
    HVNPlayerResponseItem(HVNPlayer& player, const HVNQueueEntry& entry);

    HVNQueueEntryID entryID() const { return entryID_; }
    const Ref<MPModelGenericObject>& metadataObject() const { return metadataObject_; }
    const HVNPlayerItemDurationSnapshot& duration() const { return duration_; }

    /// Only the playing item has these two, and not if it is live.
    const std::optional<HVNSeekCommand>& seekCommand() const { return seekCommand_; }
    const std::optional<HVNPlaybackRateCommand>& playbackRateCommand() const { return playbackRateCommand_; }

    const HVNFeedbackCommand& likeCommand() const { return likeCommand_; }
    const HVNFeedbackCommand& dislikeCommand() const { return dislikeCommand_; }

    /// None for the playing item, and in a queue that cannot be edited.
    const Ref<HVNPlayerCommandRequest>& remove() const { return remove_; }

private:
    const HVNQueueEntryID entryID_;
    const Ref<MPModelGenericObject> metadataObject_;
    const HVNFeedbackCommand likeCommand_;
    const HVNFeedbackCommand dislikeCommand_;
    HVNPlayerItemDurationSnapshot duration_;
    std::optional<HVNSeekCommand> seekCommand_;
    std::optional<HVNPlaybackRateCommand> playbackRateCommand_;
    Ref<HVNPlayerCommandRequest> remove_;
};

} // namespace platform
