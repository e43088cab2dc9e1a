#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UITimingCurveProvider.h"

namespace corvel {

/// A spring together with a cubic curve that shapes its progress. The curve takes effect in a
/// `CubicSpringPropertyAnimator`.
class CubicSpringTimingParameters : public UISpringTimingParameters {
public:
    using UISpringTimingParameters::UISpringTimingParameters;

    /// None until it is set.
    virtual Ref<UICubicTimingParameters> springCubicTimingParameters() const { return cubic_; }
    virtual void setSpringCubicTimingParameters(Ref<UICubicTimingParameters> cubic) {
        cubic_ = std::move(cubic);
    }

    Ref<UICubicTimingParameters> cubicTimingParameters() const override {
        return springCubicTimingParameters();
    }

    /// The copy shares the curve.
    Ref<UITimingCurveProvider> copy() const override;

private:
    Ref<UICubicTimingParameters> cubic_;
};

} // namespace corvel
