#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Graphics/Geometry.h"

namespace platform {

/// The offsets at which content can rest, along one axis.
struct ScrollRange {
    CGFloat minimum = 0;
    CGFloat maximum = 0;
    /// The length of the view, which the rubber band can never quite stretch to.
    CGFloat viewport = 0;
    bool bounces = true;

    CGFloat clamp(CGFloat offset) const { return std::max(minimum, std::min(offset, maximum)); }

    /// Where content at `offset` goes when the finger asks for `distance` more, with the resistance it meets
    /// beyond the ends.
    CGFloat drag(CGFloat offset, CGFloat distance) const;
};

/// The movement of content along one axis after the finger has lifted. Velocities are in points per second.
class ScrollMomentum {
public:
    /// At rest.
    ScrollMomentum() = default;

    /// What is left of the velocity after each millisecond of coasting.
    static constexpr double normalDecelerationFactor = 0.998;

    /// Coasts, and bounces back if it meets or has passed an end.
    static ScrollMomentum coasting(CGFloat velocity, double decelerationFactor = normalDecelerationFactor);

    /// Heads for `target` and stops there.
    static ScrollMomentum aimedAt(CGFloat target, CGFloat velocity);

    /// How far coasting would go if there were no ends.
    static CGFloat coastingDistance(CGFloat velocity, double decelerationFactor = normalDecelerationFactor);

    bool isMoving() const { return isMoving_; }
    CGFloat velocity() const { return velocity_; }

    /// The offset `elapsed` after it was `offset`.
    CGFloat advance(CGFloat offset, TimeInterval elapsed, const ScrollRange& range);

private:
    CGFloat coast(CGFloat offset, TimeInterval elapsed, const ScrollRange& range);
    CGFloat spring(CGFloat offset, CGFloat target, TimeInterval elapsed);

    static double decayRateOf(double decelerationFactor);

    bool isMoving_ = false;
    CGFloat velocity_ = 0;
    double decayRate_ = decayRateOf(normalDecelerationFactor);
    std::optional<CGFloat> target_;
};

} // namespace platform
