/*
 * Keeps played, current and upcoming entries in one vector, divided by the current index. Entries
 * are named by ID and found by a linear search, because their positions shift. Insertions, moves
 * and removals touch only places after the current entry, so the index stays right without being
 * adjusted.
 */
#include "Platform/Media/Playback/HVNQueue.h"

#include "Platform/Foundation/Log.h"

namespace platform {

void HVNQueue::assign(std::vector<HVNQueueItem> items, size_t currentIndex) {
    // `lastID_` is not reset, so an ID kept from the old list finds nothing in the new one.
    entries_.clear();
    for (HVNQueueItem& item : items)
        append(std::move(item));
    currentIndex_ = entries_.empty() ? 0 : std::min(currentIndex, entries_.size() - 1);
}

void HVNQueue::insertNext(HVNQueueItem item) {
    // This is the place just after the current entry: with 5 entries and current index 1, 3 are
    // upcoming, which gives 2. An empty queue gives 0.
    insert(std::move(item), entries_.size() - upcoming().size());
}

void HVNQueue::append(HVNQueueItem item) {
    insert(std::move(item), entries_.size());
}

std::span<const HVNQueueEntry> HVNQueue::upcoming() const {
    return std::span(entries_).subspan(entries_.empty() ? 0 : currentIndex_ + 1);
}

bool HVNQueue::makeCurrent(HVNQueueEntryID id) {
    const auto index = indexOf(id);
    currentIndex_ = index.value_or(currentIndex_);
    return index.has_value();
}

bool HVNQueue::setFeedback(HVNQueueEntryID id, HVNFeedback feedback) {
    const auto index = indexOf(id);
    if (index)
        entries_[*index].feedback = feedback;
    return index.has_value();
}

std::optional<HVNFeedback> HVNQueue::feedback(HVNQueueEntryID id) const {
    const auto index = indexOf(id);
    return index ? std::optional(entries_[*index].feedback) : std::nullopt;
}

bool HVNQueue::move(HVNQueueEntryID id, HVNQueueEntryID after) {
    const auto from = indexOf(id), anchor = indexOf(after);
    // The anchor may be the current entry, which makes the moved one next.
    if (!from || !anchor || *from <= currentIndex_ || *anchor < currentIndex_)
        return false;
    // `gap` is counted before the move. In A B C D with A current, B after D rotates to A C D B,
    // and D after A to A D B C.
    const auto moved = entries_.begin() + *from, gap = entries_.begin() + *anchor + 1;
    if (moved < gap)
        std::rotate(moved, moved + 1, gap);
    else
        std::rotate(gap, moved, moved + 1);
    return true;
}

bool HVNQueue::remove(HVNQueueEntryID id) {
    const auto index = indexOf(id);
    if (!index || *index <= currentIndex_)
        return false;
    entries_.erase(entries_.begin() + *index);
    return true;
}

std::optional<size_t> HVNQueue::indexOf(HVNQueueEntryID id) const {
    const auto found = std::ranges::find(entries_, id, &HVNQueueEntry::id);
    return found == entries_.end() ? std::nullopt : std::optional<size_t>(found - entries_.begin());
}

void HVNQueue::insert(HVNQueueItem item, size_t index) {
    if (!item.content)
        fatalError("A queue item needs content");
    // May reallocate the vector, so pointers from `current()` and spans from `upcoming()` must not
    // be kept across an insertion.
    entries_.insert(entries_.begin() + index, HVNQueueEntry{HVNQueueEntryID{++lastID_}, std::move(item)});
}

} // namespace platform
