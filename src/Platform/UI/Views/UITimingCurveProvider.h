#pragma once

#include "Platform/Foundation/NSCoder.h"
#include "Platform/Graphics/Geometry.h"
#include "Platform/Layers/Timing.h"

namespace platform {

class UICubicTimingParameters;

/// How a property animator moves through time.
class UITimingCurveProvider : public Object {
public:
    virtual Ref<UITimingCurveProvider> copy() const = 0;
    virtual Ref<UICubicTimingParameters> cubicTimingParameters() const { return nullptr; }

    /// The duration of an animation that asks for `requested`.
    virtual TimeInterval durationFor(TimeInterval requested) const { return requested; }
    virtual TimingCurve curveFor(TimeInterval duration) const = 0;
};

class UICubicTimingParameters : public UITimingCurveProvider {
public:
    explicit UICubicTimingParameters(CAMediaTimingFunction function = CAMediaTimingFunction::standard())
        : function_(function) {}
    UICubicTimingParameters(CGPoint control1, CGPoint control2)
        : function_{control1.x, control1.y, control2.x, control2.y} {}

    CAMediaTimingFunction _mediaTimingFunction() const { return function_; }

    Ref<UITimingCurveProvider> copy() const override { return make<UICubicTimingParameters>(function_); }
    Ref<UICubicTimingParameters> cubicTimingParameters() const override {
        return make<UICubicTimingParameters>(function_);
    }
    TimingCurve curveFor(TimeInterval) const override { return function_; }

private:
    const CAMediaTimingFunction function_;
};

/// A spring. One that is given by its physics has a duration of its own, which a duration of 0 asks for.
class UISpringTimingParameters : public UITimingCurveProvider {
public:
    /// Everything that describes the spring, for copying it.
    struct Values {
        double mass = 3;
        double stiffness = 1000;
        double damping = 500;
        /// When present, it takes the place of the three above.
        std::optional<double> dampingRatio;
        /// In whole distances per second; the larger component counts.
        CGVector initialVelocity;
    };

    UISpringTimingParameters() = default;
    explicit UISpringTimingParameters(const Values& values) : values_(values) {}
    explicit UISpringTimingParameters(CGFloat dampingRatio, CGVector initialVelocity = {});
    UISpringTimingParameters(CGFloat mass, CGFloat stiffness, CGFloat damping, CGVector initialVelocity);
    explicit UISpringTimingParameters(const NSCoder& coder);

    const Values& values() const { return values_; }

    Ref<UITimingCurveProvider> copy() const override { return make<UISpringTimingParameters>(values_); }
    TimeInterval durationFor(TimeInterval requested) const override;
    TimingCurve curveFor(TimeInterval duration) const override { return spring(duration).curve(); }

private:
    Spring spring(TimeInterval duration) const;

    Values values_;
};

} // namespace platform
