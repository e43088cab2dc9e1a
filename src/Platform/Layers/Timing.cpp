/*
 * Turns time into progress in two ways: a cubic Bézier solved by bisection, and a damped spring
 * going from 0 to 1. Springs are reduced to a frequency and a damping ratio, which give position,
 * settling time and a curve over unit time.
 */
#include "Platform/Layers/Timing.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Less damping than this would ring for minutes.
constexpr double leastDampingRatio = 0.05;

double bezier(double control1, double control2, double t) {
    const double u = 1 - t;
    return 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t;
}

// Ratios above 1 become critical damping, which keeps the square root in `position` real.
double usableDampingRatio(double ratio) {
    return std::min(1.0, std::max(leastDampingRatio, ratio));
}

/// The radians after which a spring is within a thousandth of its goal.
double settlingPhase(double dampingRatio) {
    constexpr double critical = 9.233; // Solves (1 + x)·e⁻ˣ = 0.001.
    return std::max(critical, std::log(1000) / dampingRatio);
}

} // namespace

double CAMediaTimingFunction::operator()(double time) const {
    if (time <= 0 || time >= 1 || *this == linear())
        return std::clamp(time, 0.0, 1.0);
    double low = 0, high = 1;
    // Halving works because x rises with t while x1 and x2 lie within 0 to 1.
    while (high - low > 1e-7) {
        const double middle = (low + high) / 2;
        (bezier(x1, x2, middle) < time ? low : high) = middle;
    }
    return bezier(y1, y2, (low + high) / 2);
}

Spring::Spring(double mass, double stiffness, double damping, double initialVelocity)
    : frequency_(mass > 0 && stiffness > 0 ? std::sqrt(stiffness / mass) : 1),
      dampingRatio_(usableDampingRatio(damping / (2 * mass * frequency_))),
      initialVelocity_(initialVelocity) {}

Spring Spring::settlingIn(TimeInterval duration, double dampingRatio, double initialVelocity) {
    const double ratio = usableDampingRatio(dampingRatio);
    const double frequency = settlingPhase(ratio) / std::max(1e-3, duration);
    // With mass 1 the constructor recovers this frequency and ratio: 0.5 s at ratio 1 gives 9.233
    // / 0.5 = 18.466.
    return Spring(1, frequency * frequency, 2 * ratio * frequency, initialVelocity);
}

double Spring::position(TimeInterval time) const {
    const double decay = dampingRatio_ * frequency_;
    const double ringing = frequency_ * std::sqrt(1 - dampingRatio_ * dampingRatio_);
    // At critical damping `ringing` is 0, so the quotient's limit, `time`, replaces a division by
    // zero.
    const double swing = ringing > 1e-6 ? std::sin(ringing * time) / ringing : time;
    return 1 - std::exp(-decay * time) * (std::cos(ringing * time) + (decay - initialVelocity_) * swing);
}

TimeInterval Spring::settlingDuration() const {
    return settlingPhase(dampingRatio_) / frequency_;
}

TimingCurve Spring::curve() const {
    const TimeInterval duration = settlingDuration();
    // The spring has not quite reached 1 at `duration`; spreading the remainder over time makes
    // the curve end there.
    return [spring = *this, duration, shortfall = 1 - position(duration)](double time) {
        return spring.position(time * duration) + shortfall * time;
    };
}

} // namespace platform
