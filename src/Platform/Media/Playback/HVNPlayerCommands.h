#pragma once

#include "Platform/Media/Playback/HVNPlayerChangeRequest.h"
#include "Platform/Media/Playback/HVNPlayerTypes.h"

namespace platform {

class HVNPlayerResponseItem;
struct HVNQueueEntry;

/// A family of requests that a response offers. A plain value: made on the main thread from the player as it
/// then is, and usable on any. A request that is none is not on offer.
class HVNPlayerCommand {
public:
    explicit HVNPlayerCommand(HVNPlayer& player);

protected:
    Ref<HVNPlayerCommandRequest> request(HVNPlayerCommandRequest::Command command) const;

private:
    WeakRef<HVNPlayer> player_;
};

/// Moves within one item. Its requests fail unless that item is current, so that a late one cannot move the
/// next.
class HVNSeekCommand : public HVNPlayerCommand {
public:
    HVNSeekCommand(HVNPlayer& player, HVNQueueEntryID entry);

    /// Negative.
    const std::vector<TimeInterval>& preferredBackwardJumpIntervals() const { return backwardIntervals_; }
    const std::vector<TimeInterval>& preferredForwardJumpIntervals() const { return forwardIntervals_; }

    Ref<HVNPlayerCommandRequest> changePositionToElapsedInterval(TimeInterval elapsedTime) const;

    /// From wherever playback is when the request arrives. None for 0.
    Ref<HVNPlayerCommandRequest> jumpByInterval(TimeInterval interval) const;

    /// None without a direction.
    Ref<HVNPlayerCommandRequest> beginSeekWithDirection(HVNPlayerDirection direction) const;
    Ref<HVNPlayerCommandRequest> endSeek() const;

private:
    Ref<HVNPlayerCommandRequest> requestWhileCurrent(HVNPlayerCommandRequest::Command command) const;

    HVNQueueEntryID entry_;
    std::vector<TimeInterval> backwardIntervals_;
    std::vector<TimeInterval> forwardIntervals_;
};

class HVNPlaybackRateCommand : public HVNPlayerCommand {
public:
    explicit HVNPlaybackRateCommand(HVNPlayer& player);

    const std::vector<float>& supportedPlaybackRates() const { return rates_; }
    Ref<HVNPlayerCommandRequest> setPlaybackRate(float rate) const;

private:
    std::vector<float> rates_;
};

/// Gives or takes back one kind of feedback. Liking an item ends disliking it, and the other way round.
class HVNFeedbackCommand : public HVNPlayerCommand {
public:
    HVNFeedbackCommand(HVNPlayer& player, const HVNQueueEntry& entry, HVNFeedback kind);

    bool value() const { return value_; }
    Ref<HVNPlayerCommandRequest> changeValue(bool value) const;

private:
    HVNQueueEntryID entry_;
    HVNFeedback kind_;
    bool value_;
};

class HVNChangeItemCommand : public HVNPlayerCommand {
public:
    /// The player must have a current item.
    explicit HVNChangeItemCommand(HVNPlayer& player);

    Ref<HVNPlayerCommandRequest> changeToItem(const HVNPlayerResponseItem& item) const;

    const Ref<HVNPlayerCommandRequest>& nextChapter() const { return nextChapter_; }
    const Ref<HVNPlayerCommandRequest>& previousChapter() const { return previousChapter_; }
    const Ref<HVNPlayerCommandRequest>& nextItem() const { return nextItem_; }
    const Ref<HVNPlayerCommandRequest>& previousItem() const { return previousItem_; }

    /// A queue is a single section, so there is never another to go to.
    Ref<HVNPlayerCommandRequest> nextSection() const { return nullptr; }
    Ref<HVNPlayerCommandRequest> previousSection() const { return nullptr; }

private:
    Ref<HVNPlayerCommandRequest> nextChapter_;
    Ref<HVNPlayerCommandRequest> previousChapter_;
    Ref<HVNPlayerCommandRequest> nextItem_;
    Ref<HVNPlayerCommandRequest> previousItem_;
};

class HVNReorderCommand : public HVNPlayerCommand {
public:
    /// The player must have a current item.
    explicit HVNReorderCommand(HVNPlayer& player);

    /// Every item but the playing one.
    bool canMoveItem(const HVNPlayerResponseItem& item) const;
    Ref<HVNPlayerCommandRequest> moveItem(const HVNPlayerResponseItem& item,
                                          const HVNPlayerResponseItem& afterItem) const;

private:
    HVNQueueEntryID playingEntry_;
};

class HVNResetCommand : public HVNPlayerCommand {
public:
    using HVNPlayerCommand::HVNPlayerCommand;

    /// Stops, and empties the queue.
    Ref<HVNPlayerCommandRequest> clear() const;
};

} // namespace platform
