/*
 * Schedules a block that reaches this object only weakly, and holds the schedule in `token_`,
 * whose presence is also what makes the timer valid.
 */
#include "Platform/Media/Playback/MPWeakTimer.h"

#include "Platform/Foundation/Timer.h"

namespace platform {

MPWeakTimer::MPWeakTimer(TimeInterval interval, bool repeats, Block block)
    : interval_(interval), repeats_(repeats), block_(std::move(block)) {}

Ref<MPWeakTimer> MPWeakTimer::timerWithInterval(TimeInterval interval, bool repeats, Block block) {
    return make<MPWeakTimer>(interval, repeats, std::move(block));
}

void MPWeakTimer::init() {
    Object::init();
    const Block fire = weakly(this, [](MPWeakTimer& self) { self.fire(); });
    token_ = repeats_ ? scheduleRepeatingTimer(interval_, fire) : scheduleTimer(interval_, fire);
}

void MPWeakTimer::fire() {
    // The block may release the last outside reference to this timer, which would otherwise
    // destroy `block_` while it runs.
    const Ref<MPWeakTimer> keepAlive = retained(this);
    // Cleared first, so a one-shot timer is already invalid when its block runs.
    if (!repeats_)
        token_ = {};
    if (block_)
        block_();
}

} // namespace platform
