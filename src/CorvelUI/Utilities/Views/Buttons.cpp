#include "CorvelUI/Utilities/Views/Buttons.h"

#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"

namespace corvel {

bool isTitleTruncated(const UIButton& button) {
    // The title's rect is computed inside the content rect, so the button's insets count against
    // the title's room.
    const CGRect titleRect = button.titleRectForContentRect(button.contentRectForBounds(button.bounds()));
    return titleRect.width() < button.titleLabel()->sizeThatFits({}).width;
}

void setImageAndTitleSpacing(UIButton& button, CGFloat spacing, UIEdgeInsets contentEdgeInsets) {
    // Rounding the half keeps both parts on the pixel grid. For a spacing of 8 it is 4: content
    // and image get 4 on the trailing side, while the title gets 4 and -4, which shifts it without
    // narrowing it.
    const CGFloat half = roundValue(spacing / 2, safeDisplayScale(button.traitCollection()));
    const auto direction = button.effectiveUserInterfaceLayoutDirection();
    const UIEdgeInsets trailingGap{0, 0, 0, half};
    button.setContentEdgeInsets(flippedHorizontally(contentEdgeInsets + trailingGap, direction));
    button.setImageEdgeInsets(flippedHorizontally(trailingGap, direction));
    button.setTitleEdgeInsets(flippedHorizontally(UIEdgeInsets{0, half, 0, -half}, direction));
}

} // namespace corvel
