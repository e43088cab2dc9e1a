/*
 * Freezes one queue entry into its metadata, timing and commands, and picks the commands by
 * whether the entry is the playing one.
 */
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"

#include "Platform/Media/Playback/HVNPlayer.h"

namespace platform {

HVNPlayerResponseItem::HVNPlayerResponseItem(HVNPlayer& player, const HVNQueueEntry& entry)
    : entryID_(entry.id), metadataObject_(make<MPModelGenericObject>(entry.item.content)),
      likeCommand_(player, entry, HVNFeedback::liked),
      dislikeCommand_(player, entry, HVNFeedback::disliked), duration_{.duration = entry.item.duration(),
                                                                       .isLiveContent = entry.item.isLive} {
    // The queue must not be empty here, since `current()` is dereferenced; the tracklist's
    // constructor returns early in that case.
    if (entry.id == player.queue().current()->id) {
        duration_ = player.timing();
        if (!entry.item.isLive) {
            seekCommand_.emplace(player, entry.id);
            playbackRateCommand_.emplace(player);
        }
    } else if (player.capabilities().canEditQueue) {
        // Captures the ID, not the entry, because the request may run after the queue has changed.
        remove_ = make<HVNPlayerCommandRequest>(weak(&player),
                                                [id = entry.id](HVNPlayer& it) { return it.remove(id); });
    }
}

} // namespace platform
