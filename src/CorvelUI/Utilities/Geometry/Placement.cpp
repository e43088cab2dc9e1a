#include "CorvelUI/Utilities/Geometry/Placement.h"

#include <cmath>

namespace corvel {

using enum UIUserInterfaceLayoutDirection;

CGRect centeringAlong(CGRect rect, LayoutAxis axes, CGRect bounds, CGFloat scale) {
    if (contains(axes, LayoutAxis::horizontal))
        rect = UIRectCenteredXInRectScale(rect, bounds, scale);
    if (contains(axes, LayoutAxis::vertical))
        rect = UIRectCenteredYInRectScale(rect, bounds, scale);
    return rect;
}

CGRect aspectFit(CGRect rect, CGRect container, CGFloat scale) {
    const CGFloat factor = std::min(container.width() / rect.width(), container.height() / rect.height());
    rect.size = std::isfinite(factor) ? rect.size * factor : CGSize();
    return centeringAlong(rect, LayoutAxis::allAxes, container, scale);
}

CGRect flippedHorizontally(CGRect rect, UIUserInterfaceLayoutDirection direction, CGRect container) {
    if (direction == rightToLeft)
        rect.origin.x = container.maxX() - rect.maxX();
    return rect;
}

CGRect horizontallyMirrored(CGRect rect, UIUserInterfaceLayoutDirection direction, CGRect container) {
    return flippedHorizontally(rect, direction, container);
}

CGFloat flippedHorizontally(CGFloat x, UIUserInterfaceLayoutDirection direction, CGRect container) {
    return direction == rightToLeft ? container.maxX() - (x - container.minX()) : x;
}

UIEdgeInsets flippedHorizontally(UIEdgeInsets insets, UIUserInterfaceLayoutDirection direction) {
    if (direction == rightToLeft)
        std::swap(insets.left, insets.right);
    return insets;
}

} // namespace corvel
