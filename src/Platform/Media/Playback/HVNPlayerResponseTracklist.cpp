/*
 * Copies the playing entry and those after it into a list of items, then offers the commands that
 * such a queue allows. With nothing playing, the list stays empty and only the reset command
 * exists.
 */
#include "Platform/Media/Playback/HVNPlayerResponseTracklist.h"

#include "Platform/Media/Playback/HVNPlayer.h"

namespace platform {

std::optional<IndexPath> HVNPlayerResponseTracklist::Items::indexPathForGlobalIndex(long index) const {
    if (index < 0 || index >= totalItemCount())
        return std::nullopt;
    return IndexPath::forItem(index, 0);
}

Ref<HVNPlayerResponseItem>
HVNPlayerResponseTracklist::Items::itemAtIndexPath(const IndexPath& indexPath) const {
    // Rebuilding the path from its item number rejects a wrong section as well as a wrong index:
    // item 0 of section 1 does not equal item 0 of section 0.
    return indexPath == indexPathForGlobalIndex(indexPath.item()) ? items_[indexPath.item()] : nullptr;
}

HVNPlayerResponseTracklist::HVNPlayerResponseTracklist(HVNPlayer& player, size_t length)
    : resetCommand_(player) {
    const HVNQueue& queue = player.queue();
    if (!queue.current())
        return;

    if (player.queueSource())
        items_.section_.metadataObject = make<MPModelGenericObject>(player.queueSource());
    auto& listed = items_.items_;
    listed.push_back(make<HVNPlayerResponseItem>(player, *queue.current()));
    for (const HVNQueueEntry& entry : queue.upcoming()) {
        // The playing item is already listed, so a length of 0 or 1 gives it alone, and 3 adds up
        // to two more.
        if (listed.size() >= length)
            break;
        listed.push_back(make<HVNPlayerResponseItem>(player, entry));
    }

    changeItemCommand_.emplace(player);
    if (player.capabilities().canEditQueue)
        reorderCommand_.emplace(player);
}

} // namespace platform
