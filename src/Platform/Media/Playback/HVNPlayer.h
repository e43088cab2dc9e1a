#pragma once

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/NSError.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNQueue.h"

namespace platform {

/// Posted by a player whose state has changed, with the new `HVNPlayerState` under the parameter's name.
inline constexpr std::string_view MPAVControllerPlaybackStateChangedNotification =
    "MPAVControllerPlaybackStateChangedNotification";
inline constexpr char MPAVControllerNewStateParameter[] = "MPAVControllerNewStateParameter";

/// A player in this process: a queue, and a position that runs on the clock. It makes no sound. An item that
/// ends gives way to the next, and the last one stays, paused at its end.
///
/// Its owner calls it directly; everyone else reads responses and sends command requests by its path. A
/// command that cannot be carried out answers false and changes nothing. Main thread only.
class HVNPlayer : public Object {
public:
    static constexpr bool isReleasedOnMainThread = true;
    static constexpr std::string_view playerPathKey = "playerPath";

    /// How many times faster than normal the position moves while a seek is held.
    static constexpr float heldSeekRate = 10;

    /// This far into a chapter or an item, going back means going to its start.
    static constexpr TimeInterval restartThreshold = 3;

    /// What its responses offer.
    struct Capabilities {
        /// Negative. With none, the screens offer to skip instead.
        std::vector<TimeInterval> backwardJumpIntervals = {-15};
        std::vector<TimeInterval> forwardJumpIntervals = {30};
        std::vector<float> playbackRates = {0.5, 1, 1.25, 1.5, 2};
        bool canStop = true;
        bool canEditQueue = true;
    };

    explicit HVNPlayer(HVNPlayerPath::App app) : app_(std::move(app)) {}
    ~HVNPlayer() override;

    /// Follows the active route. Observable under `playerPathKey`.
    const Ref<HVNPlayerPath>& playerPath() const { return path_; }

    /// Calls `handler` after every change but the steady advance of the position, and when the player goes.
    Subscription observeChanges(Block handler) { return changeHandlers_.add(std::move(handler)); }

    const Capabilities& capabilities() const { return capabilities_; }
    void setCapabilities(Capabilities capabilities);

    /// While there is one, every command request fails with it, as those to a player out of reach do.
    const std::optional<NSError>& commandError() const { return commandError_; }
    void setCommandError(std::optional<NSError> error) { commandError_ = std::move(error); }

    // MARK: The queue

    const HVNQueue& queue() const { return queue_; }

    /// The album, playlist or the like that the queue was made from; may be none.
    const Ref<MPModelObject>& queueSource() const { return queueSource_; }

    /// Leaves the player paused at the start of the item at `currentIndex`, or stopped if there are no items.
    void setQueue(std::vector<HVNQueueItem> items, size_t currentIndex = 0,
                  Ref<MPModelObject> source = nullptr);
    void insertNext(HVNQueueItem item);
    void append(HVNQueueItem item);
    bool move(HVNQueueEntryID id, HVNQueueEntryID after) { return announce(queue_.move(id, after)); }
    bool remove(HVNQueueEntryID id) { return announce(queue_.remove(id)); }
    bool setFeedback(HVNQueueEntryID id, HVNFeedback feedback) {
        return announce(queue_.setFeedback(id, feedback));
    }

    // MARK: Playback

    HVNPlayerState state() const { return state_; }
    const HVNPlayerItemDurationSnapshot& timing() const { return timing_; }
    TimeInterval elapsedTime() const {
        return HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(timing_);
    }

    /// An item that has ended starts again.
    bool play();
    bool pause();

    /// Also goes back to the item's start.
    bool stop();

    /// The rate of every item that is not live.
    float playbackRate() const { return playbackRate_; }
    bool setPlaybackRate(float rate);

    /// A time outside the item means its nearer end.
    bool seek(TimeInterval elapsedTime);

    /// Winds until `endSeek`, or until the item changes or the player stops.
    bool beginSeek(HVNPlayerDirection direction);
    void endSeek();

    /// Plays that entry from its start.
    bool changeToItem(HVNQueueEntryID id);

    /// These four leave a paused player paused. With no chapter to go to, they go by items.
    bool nextItem();
    bool previousItem();
    bool nextChapter();
    bool previousChapter();

    /// When the chapter after the position starts, if there is one.
    std::optional<TimeInterval> nextChapterStartTime() const;

    std::any valueForKey(std::string_view key) const override;

protected:
    void init() override;

private:
    bool canSeek() const;
    bool isAtEnd() const;
    float currentRate() const;
    void followActiveRoute();
    void queueDidGrow(bool wasEmpty);
    void startCurrentItem(HVNPlayerState state);
    void continueFrom(TimeInterval elapsedTime, HVNPlayerState state);
    void itemDidEnd();
    bool announce(bool hasChanged = true);

    const HVNPlayerPath::App app_;
    Ref<HVNPlayerPath> path_;
    Capabilities capabilities_;
    std::optional<NSError> commandError_;

    HVNQueue queue_;
    Ref<MPModelObject> queueSource_;

    HVNPlayerState state_ = HVNPlayerState::stopped;
    HVNPlayerItemDurationSnapshot timing_;
    float playbackRate_ = 1;
    HVNPlayerDirection heldSeek_ = HVNPlayerDirection::none;

    HandlerList<> changeHandlers_;
    Subscription itemEndTimer_;
    Subscription routeObservation_;
};

} // namespace platform
