#include "Platform/UI/Scrolling/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// How much of the finger's movement the content follows just beyond an end.
constexpr CGFloat rubberBandGive = 0.55;

// Of the critically damped spring that brings content back, in radians per second: half a second to rest.
constexpr double springFrequency = 14;

// Slower than this, content seems to stand still.
constexpr CGFloat restingVelocity = 8;
constexpr CGFloat restingDistance = 0.2;

} // namespace

CGFloat ScrollRange::drag(CGFloat offset, CGFloat distance) const {
    if (!bounces || !(viewport > 1))
        return clamp(offset + distance);
    const CGFloat stretch = std::clamp(offset - clamp(offset), 1 - viewport, viewport - 1);
    const CGFloat unresisted =
        clamp(offset) + stretch / (rubberBandGive * (1 - std::abs(stretch) / viewport)) + distance;
    const CGFloat pull = (unresisted - clamp(unresisted)) * rubberBandGive;
    return clamp(unresisted) + pull / (1 + std::abs(pull) / viewport);
}

double ScrollMomentum::decayRateOf(double decelerationFactor) {
    // The factor per millisecond as a rate per second; a factor of 1 or more would coast for ever.
    return -1000 * std::log(std::clamp(decelerationFactor, 0.5, 0.9999));
}

ScrollMomentum ScrollMomentum::coasting(CGFloat velocity, double decelerationFactor) {
    ScrollMomentum momentum;
    momentum.decayRate_ = decayRateOf(decelerationFactor);
    momentum.isMoving_ = true;
    momentum.velocity_ = velocity;
    return momentum;
}

ScrollMomentum ScrollMomentum::aimedAt(CGFloat target, CGFloat velocity) {
    ScrollMomentum momentum = coasting(velocity);
    momentum.target_ = target;
    return momentum;
}

CGFloat ScrollMomentum::coastingDistance(CGFloat velocity, double decelerationFactor) {
    // Coasting stops at the resting velocity, so that is where the prediction stops too.
    return std::copysign(std::max(0.0, std::abs(velocity) - restingVelocity), velocity) /
           decayRateOf(decelerationFactor);
}

CGFloat ScrollMomentum::advance(CGFloat offset, TimeInterval elapsed, const ScrollRange& range) {
    if (!isMoving_)
        return offset;
    if (!target_ && offset != range.clamp(offset))
        target_ = range.clamp(offset);
    // The content may have shrunk since the target was chosen.
    offset = target_ ? spring(offset, range.clamp(*target_), elapsed) : coast(offset, elapsed, range);
    return range.bounces ? offset : range.clamp(offset);
}

CGFloat ScrollMomentum::coast(CGFloat offset, TimeInterval elapsed, const ScrollRange& range) {
    // The speed decays exponentially, down to the resting velocity and no further: the content then stops
    // exactly where `coastingDistance` said it would.
    const CGFloat speed = std::abs(velocity_) * std::exp(-decayRate_ * elapsed);
    const CGFloat kept =
        std::copysign(std::max(speed, std::min(std::abs(velocity_), restingVelocity)), velocity_);
    offset += (velocity_ - kept) / decayRate_;
    velocity_ = kept;
    const bool hasPassedAnEnd = offset != range.clamp(offset);
    isMoving_ = hasPassedAnEnd ? range.bounces : speed > restingVelocity;
    return offset;
}

CGFloat ScrollMomentum::spring(CGFloat offset, CGFloat target, TimeInterval elapsed) {
    const CGFloat gap = offset - target;
    const CGFloat push = velocity_ + springFrequency * gap;
    const double decay = std::exp(-springFrequency * elapsed);
    const CGFloat newGap = (gap + push * elapsed) * decay;
    velocity_ = (velocity_ - springFrequency * push * elapsed) * decay;
    isMoving_ = std::abs(newGap) > restingDistance || std::abs(velocity_) > restingVelocity;
    return isMoving_ ? target + newGap : target;
}

} // namespace platform
