#pragma once

#include "Platform/Foundation/IndexPath.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"

namespace platform {

/// A player's queue from the playing item on, as it was when a response was made. Immutable.
class HVNPlayerResponseTracklist : public Object {
public:
    struct Section {
        /// What the queue was made from; may be none.
        Ref<MPModelGenericObject> metadataObject;
    };

    /// One section, or none if the queue is empty. A place outside it gives none.
    class Items {
    public:
        long totalItemCount() const { return std::ssize(items_); }
        std::optional<IndexPath> indexPathForGlobalIndex(long index) const;
        Ref<HVNPlayerResponseItem> itemAtIndexPath(const IndexPath& indexPath) const;
        const Section* sectionAtIndex(long index) const {
            return index == 0 && !items_.empty() ? &section_ : nullptr;
        }

    private:
        friend class HVNPlayerResponseTracklist;

        Section section_;
        std::vector<Ref<HVNPlayerResponseItem>> items_;
    };

    /// Lists at most `length` items, but always the playing one.
    HVNPlayerResponseTracklist(HVNPlayer& player, size_t length);

    const Items& items() const { return items_; }
    std::optional<IndexPath> playingItemIndexPath() const { return items_.indexPathForGlobalIndex(0); }

    /// An empty queue offers neither of these two.
    const std::optional<HVNChangeItemCommand>& changeItemCommand() const { return changeItemCommand_; }
    const std::optional<HVNReorderCommand>& reorderCommand() const { return reorderCommand_; }
    const HVNResetCommand& resetCommand() const { return resetCommand_; }

private:
    Items items_;
    std::optional<HVNChangeItemCommand> changeItemCommand_;
    std::optional<HVNReorderCommand> reorderCommand_;
    const HVNResetCommand resetCommand_;
};

} // namespace platform
