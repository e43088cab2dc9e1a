#pragma once

#include "Platform/Media/Model/MPModelObject.h"
#include "Platform/Media/Playback/HVNPlayerTypes.h"

#include <span>

namespace platform {

/// Something to play.
struct HVNQueueItem {
    /// Never none.
    Ref<MPModelContentItem> content;
    /// A broadcast: it has no end, and neither its position nor its speed can be changed.
    bool isLive = false;
    /// In rising order.
    std::vector<TimeInterval> chapterStartTimes;

    TimeInterval duration() const { return isLive ? 0 : content->duration(); }
};

struct HVNQueueEntry {
    HVNQueueEntryID id;
    HVNQueueItem item;
    HVNFeedback feedback = HVNFeedback::none;
};

/// A player's items in order: those it has played, the current one, and those to come. Unless it is empty,
/// one is always current. A change that makes no sense answers false and leaves the queue as it was.
class HVNQueue {
public:
    /// A `currentIndex` past the end means the last item.
    void assign(std::vector<HVNQueueItem> items, size_t currentIndex);
    void insertNext(HVNQueueItem item);
    void append(HVNQueueItem item);

    const HVNQueueEntry* current() const { return entries_.empty() ? nullptr : &entries_[currentIndex_]; }
    const HVNQueueEntry* previous() const {
        return currentIndex_ > 0 ? &entries_[currentIndex_ - 1] : nullptr;
    }
    const HVNQueueEntry* next() const { return upcoming().empty() ? nullptr : &upcoming().front(); }
    std::span<const HVNQueueEntry> upcoming() const;

    bool makeCurrent(HVNQueueEntryID id);
    bool setFeedback(HVNQueueEntryID id, HVNFeedback feedback);
    std::optional<HVNFeedback> feedback(HVNQueueEntryID id) const;

    /// Only upcoming entries can be moved or removed, and none can be moved into the past.
    bool move(HVNQueueEntryID id, HVNQueueEntryID after);
    bool remove(HVNQueueEntryID id);

private:
    std::optional<size_t> indexOf(HVNQueueEntryID id) const;
    void insert(HVNQueueItem item, size_t index);

    std::vector<HVNQueueEntry> entries_;
    size_t currentIndex_ = 0;
    std::uint64_t lastID_ = 0;
};

} // namespace platform
