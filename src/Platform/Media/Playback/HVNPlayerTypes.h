#pragma once

#include "Platform/Foundation/Clock.h"

#include <algorithm>
#include <cstdint>

namespace platform {

enum class HVNPlayerState { unknown = 0, paused = 1, playing = 2, stopped = 3 };

enum class HVNPlayerDirection { backwards = -1, none = 0, forwards = 1 };

enum class HVNFeedback { none, liked, disliked };

/// Tells the entries of a queue apart, even two of the same item, and stays with an entry that moves.
enum class HVNQueueEntryID : std::uint64_t {};

/// Where an item stood at one moment, and how fast it was moving: enough to tell where it is at any later
/// one.
struct HVNPlayerItemDurationSnapshot {
    /// By `Clock`.
    TimeInterval snapshotTime = 0;
    TimeInterval elapsedTime = 0;
    /// 0 for live content, and when it is not known.
    TimeInterval duration = 0;
    /// 0 while paused, and negative while seeking backwards.
    float rate = 0;
    /// The rate that it plays at when it plays.
    float defaultRate = 1;
    bool isLiveContent = false;

    bool operator==(const HVNPlayerItemDurationSnapshot&) const = default;
};

/// How far into the item playback is at `time`; never before its start or past its end.
inline TimeInterval
HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(const HVNPlayerItemDurationSnapshot& snapshot,
                                                          TimeInterval time = Clock::now()) {
    const TimeInterval elapsed =
        std::max(0.0, snapshot.elapsedTime + (time - snapshot.snapshotTime) * snapshot.rate);
    return snapshot.duration > 0 ? std::min(elapsed, snapshot.duration) : elapsed;
}

} // namespace platform
