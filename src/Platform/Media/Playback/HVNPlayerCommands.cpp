#include "Platform/Media/Playback/HVNPlayerCommands.h"

#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"

namespace platform {

HVNPlayerCommand::HVNPlayerCommand(HVNPlayer& player) : player_(weak(&player)) {}

Ref<HVNPlayerCommandRequest> HVNPlayerCommand::request(HVNPlayerCommandRequest::Command command) const {
    return make<HVNPlayerCommandRequest>(player_, std::move(command));
}

// MARK: Seeking

HVNSeekCommand::HVNSeekCommand(HVNPlayer& player, HVNQueueEntryID entry)
    : HVNPlayerCommand(player), entry_(entry),
      backwardIntervals_(player.capabilities().backwardJumpIntervals),
      forwardIntervals_(player.capabilities().forwardJumpIntervals) {}

Ref<HVNPlayerCommandRequest> HVNSeekCommand::changePositionToElapsedInterval(TimeInterval elapsedTime) const {
    return requestWhileCurrent([elapsedTime](HVNPlayer& player) { return player.seek(elapsedTime); });
}

Ref<HVNPlayerCommandRequest> HVNSeekCommand::jumpByInterval(TimeInterval interval) const {
    if (interval == 0)
        return nullptr;
    return requestWhileCurrent(
        [interval](HVNPlayer& player) { return player.seek(player.elapsedTime() + interval); });
}

Ref<HVNPlayerCommandRequest> HVNSeekCommand::beginSeekWithDirection(HVNPlayerDirection direction) const {
    if (direction == HVNPlayerDirection::none)
        return nullptr;
    return requestWhileCurrent([direction](HVNPlayer& player) { return player.beginSeek(direction); });
}

Ref<HVNPlayerCommandRequest> HVNSeekCommand::endSeek() const {
    return request([](HVNPlayer& player) {
        player.endSeek();
        return true;
    });
}

Ref<HVNPlayerCommandRequest>
HVNSeekCommand::requestWhileCurrent(HVNPlayerCommandRequest::Command command) const {
    return request([entry = entry_, command = std::move(command)](HVNPlayer& player) {
        const HVNQueueEntry* current = player.queue().current();
        return current && current->id == entry && command(player);
    });
}

// MARK: Rate and feedback

HVNPlaybackRateCommand::HVNPlaybackRateCommand(HVNPlayer& player)
    : HVNPlayerCommand(player), rates_(player.capabilities().playbackRates) {}

Ref<HVNPlayerCommandRequest> HVNPlaybackRateCommand::setPlaybackRate(float rate) const {
    return request([rate](HVNPlayer& player) { return player.setPlaybackRate(rate); });
}

HVNFeedbackCommand::HVNFeedbackCommand(HVNPlayer& player, const HVNQueueEntry& entry, HVNFeedback kind)
    : HVNPlayerCommand(player), entry_(entry.id), kind_(kind), value_(entry.feedback == kind) {}

Ref<HVNPlayerCommandRequest> HVNFeedbackCommand::changeValue(bool value) const {
    return request([entry = entry_, kind = kind_, value](HVNPlayer& player) {
        const std::optional<HVNFeedback> given = player.queue().feedback(entry);
        if (!given)
            return false;
        const HVNFeedback withoutThisKind = *given == kind ? HVNFeedback::none : *given;
        return player.setFeedback(entry, value ? kind : withoutThisKind);
    });
}

// MARK: The queue

HVNChangeItemCommand::HVNChangeItemCommand(HVNPlayer& player) : HVNPlayerCommand(player) {
    const HVNQueue& queue = player.queue();
    const HVNQueueItem& item = queue.current()->item;
    if (player.nextChapterStartTime())
        nextChapter_ = request(&HVNPlayer::nextChapter);
    if (!item.isLive && !item.chapterStartTimes.empty())
        previousChapter_ = request(&HVNPlayer::previousChapter);
    if (queue.next())
        nextItem_ = request(&HVNPlayer::nextItem);
    // With nothing before it, an item can still go back to its own start.
    if (queue.previous() || !item.isLive)
        previousItem_ = request(&HVNPlayer::previousItem);
}

Ref<HVNPlayerCommandRequest> HVNChangeItemCommand::changeToItem(const HVNPlayerResponseItem& item) const {
    return request([entry = item.entryID()](HVNPlayer& player) { return player.changeToItem(entry); });
}

HVNReorderCommand::HVNReorderCommand(HVNPlayer& player)
    : HVNPlayerCommand(player), playingEntry_(player.queue().current()->id) {}

bool HVNReorderCommand::canMoveItem(const HVNPlayerResponseItem& item) const {
    return item.entryID() != playingEntry_;
}

Ref<HVNPlayerCommandRequest> HVNReorderCommand::moveItem(const HVNPlayerResponseItem& item,
                                                         const HVNPlayerResponseItem& afterItem) const {
    return request([entry = item.entryID(), after = afterItem.entryID()](HVNPlayer& player) {
        return player.move(entry, after);
    });
}

Ref<HVNPlayerCommandRequest> HVNResetCommand::clear() const {
    return request([](HVNPlayer& player) {
        player.setQueue({});
        return true;
    });
}

} // namespace platform
