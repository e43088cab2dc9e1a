#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

namespace corvel {

/// An animator that gives each of its animations the curve of its `CubicSpringTimingParameters`, as that is
/// when the animation is made. With any other parameters it is an ordinary animator.
class CubicSpringPropertyAnimator : public UIViewPropertyAnimator {
public:
    using UIViewPropertyAnimator::UIViewPropertyAnimator;

protected:
    std::optional<CABasicAnimation> _basicAnimationForView(UIView* view, std::string_view keyPath) override;
};

} // namespace corvel
