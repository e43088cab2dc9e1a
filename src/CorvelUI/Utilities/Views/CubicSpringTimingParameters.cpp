/*
 * Copies the spring from its values, then hands the curve over through the virtual accessors.
 */
#include "CorvelUI/Utilities/Views/CubicSpringTimingParameters.h"

namespace corvel {

Ref<UITimingCurveProvider> CubicSpringTimingParameters::copy() const {
    const auto copy = make<CubicSpringTimingParameters>(values());
    copy->setSpringCubicTimingParameters(springCubicTimingParameters());
    return copy;
}

} // namespace corvel
