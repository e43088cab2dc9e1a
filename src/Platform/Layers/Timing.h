#pragma once

#include "Platform/Foundation/Clock.h"

#include <functional>

namespace platform {

/// Maps the fraction of an animation's time that has passed to the fraction of the way it has come.
using TimingCurve = std::function<double(double)>;

/// A cubic Bézier curve from (0, 0) to (1, 1), given by its two control points.
struct CAMediaTimingFunction {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static constexpr CAMediaTimingFunction linear() { return {}; }
    static constexpr CAMediaTimingFunction easeIn() { return {0.42, 0, 1, 1}; }
    static constexpr CAMediaTimingFunction easeOut() { return {0, 0, 0.58, 1}; }
    static constexpr CAMediaTimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }
    /// Quick to start and slow to settle.
    static constexpr CAMediaTimingFunction standard() { return {0.25, 0.1, 0.25, 1}; }

    double operator()(double time) const;
    bool operator==(const CAMediaTimingFunction&) const = default;
};

/// A damped spring that moves from 0 to 1. More damping than critical counts as critical, because a truly
/// overdamped spring would creep for many seconds.
class Spring {
public:
    /// `initialVelocity` is in whole distances per second.
    Spring(double mass, double stiffness, double damping, double initialVelocity = 0);

    /// The spring of this damping ratio that comes to rest in `duration`.
    static Spring settlingIn(TimeInterval duration, double dampingRatio, double initialVelocity = 0);

    double position(TimeInterval time) const;

    /// Until it stays within a thousandth of its goal.
    TimeInterval settlingDuration() const;

    /// The whole motion as a curve that ends exactly at 1.
    TimingCurve curve() const;

private:
    double frequency_; // Undamped, in radians per second.
    double dampingRatio_;
    double initialVelocity_;
};

} // namespace platform
