/*
 * Turns a spring's description into a duration and a curve, both by way of spring(). With a
 * damping ratio the spring is built to settle in the given duration; without one, mass, stiffness
 * and damping shape it and that duration goes unused.
 */
#include "Platform/UI/Views/UITimingCurveProvider.h"

#include <cmath>

namespace platform {

UISpringTimingParameters::UISpringTimingParameters(CGFloat dampingRatio, CGVector initialVelocity)
    : values_{.dampingRatio = dampingRatio, .initialVelocity = initialVelocity} {}

UISpringTimingParameters::UISpringTimingParameters(CGFloat mass, CGFloat stiffness, CGFloat damping,
                                                   CGVector initialVelocity)
    : values_{mass, stiffness, damping, std::nullopt, initialVelocity} {}

UISpringTimingParameters::UISpringTimingParameters(const NSCoder& coder) {
    // A missing key falls back to the default that values_ still holds here. A missing damping
    // ratio stays empty, which leaves the physical values in charge.
    const auto number = [&](std::string_view key) { return coder.decodeValue(key).doubleValue(); };
    values_ = {number("mass").value_or(values_.mass),
               number("stiffness").value_or(values_.stiffness),
               number("damping").value_or(values_.damping),
               number("dampingRatio"),
               {number("velocityX").value_or(0), number("velocityY").value_or(0)}};
}

TimeInterval UISpringTimingParameters::durationFor(TimeInterval requested) const {
    constexpr TimeInterval durationOfRatioSprings = 0.5;
    // The half second matters only to springs with a ratio; the others settle in their own time.
    return requested > 0 ? requested : spring(durationOfRatioSprings).settlingDuration();
}

Spring UISpringTimingParameters::spring(TimeInterval duration) const {
    const auto [dx, dy] = values_.initialVelocity;
    // Sizes are compared without sign, but the sign is kept: (-3, 2) gives -3.
    const double velocity = std::abs(dx) > std::abs(dy) ? dx : dy;
    return values_.dampingRatio ? Spring::settlingIn(duration, *values_.dampingRatio, velocity)
                                : Spring(values_.mass, values_.stiffness, values_.damping, velocity);
}

} // namespace platform
