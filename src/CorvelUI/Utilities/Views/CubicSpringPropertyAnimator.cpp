/*
 * Lets the base class build the animation, then swaps in the timing function of the spring's cubic
 * curve.
 */
#include "CorvelUI/Utilities/Views/CubicSpringPropertyAnimator.h"

#include "CorvelUI/Utilities/Views/CubicSpringTimingParameters.h"

namespace corvel {

std::optional<CABasicAnimation>
CubicSpringPropertyAnimator::_basicAnimationForView(UIView* view, std::string_view keyPath) {
    auto animation = UIViewPropertyAnimator::_basicAnimationForView(view, keyPath);
    const auto* spring = dynamic_cast<const CubicSpringTimingParameters*>(timingParameters().get());
    // With other parameters or no curve set, `cubic` is null and the base's animation, or its
    // absence, passes through unchanged.
    const auto cubic = spring ? spring->springCubicTimingParameters() : nullptr;
    if (animation && cubic)
        animation->timingFunction = cubic->_mediaTimingFunction();
    return animation;
}

} // namespace corvel
