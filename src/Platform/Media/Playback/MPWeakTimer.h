#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"

namespace platform {

/// A timer on the main run loop's clock that keeps nothing alive: whoever makes it holds it, and a timer
/// that is released or invalidated never fires. Its block holds its owner weakly. Main thread only.
class MPWeakTimer : public Object {
public:
    MPWeakTimer(TimeInterval interval, bool repeats, Block block);

    /// Scheduled at once.
    static Ref<MPWeakTimer> timerWithInterval(TimeInterval interval, bool repeats, Block block);

    bool isValid() const { return static_cast<bool>(token_); }
    void invalidate() { token_ = {}; }

protected:
    void init() override;

private:
    void fire();

    const TimeInterval interval_;
    const bool repeats_;
    const Block block_;
    Subscription token_;
};

} // namespace platform
