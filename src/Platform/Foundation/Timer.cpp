/*
 * Puts one-shot and repeating timers on the main run loop, where a repeating one books a single
 * turn at a time and the next from within it.
 */
#include "Platform/Foundation/Timer.h"

#include "Platform/Foundation/RunLoop.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Keeps the interval above zero, since `scheduleNext` divides by it.
constexpr TimeInterval shortestRepeat = 0.001;

class RepeatingTimer : public Object {
public:
    RepeatingTimer(TimeInterval interval, Block block)
        : interval_(std::max(shortestRepeat, interval)), block_(std::move(block)), time_(Clock::now()) {}

protected:
    void init() override { scheduleNext(); }

private:
    void scheduleNext() {
        // Adds whole intervals to the planned time, not to the present, so late turns cause no
        // drift. With an interval of 1, a planned time of 10 and the clock at 13.4, three turns
        // were missed and the next is at 14.
        const double missedTurns = std::max(0.0, std::floor((Clock::now() - time_) / interval_));
        time_ += (missedTurns + 1) * interval_;
        next_ = RunLoop::main().schedule(time_, weakly(this, [](RepeatingTimer& self) {
                                             self.scheduleNext();
                                             self.block_();
                                         }));
    }

    const TimeInterval interval_;
    const Block block_;
    TimeInterval time_;
    Subscription next_;
};

} // namespace

Subscription scheduleTimer(TimeInterval delay, Block block) {
    return RunLoop::main().schedule(Clock::now() + delay, std::move(block));
}

Subscription scheduleRepeatingTimer(TimeInterval interval, Block block) {
    // The token is the timer's only owner.
    return Subscription([timer = make<RepeatingTimer>(interval, std::move(block))] {});
}

} // namespace platform
