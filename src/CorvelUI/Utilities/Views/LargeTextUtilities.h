#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/DeviceProfile.h"

namespace corvel {

/// Adapts layouts and lengths to the user's text size. It always reads the application's category, never a
/// view's traits, so that all screens agree; lengths grow as body text does.
class LargeTextUtilities {
public:
    enum class AllowsShrinking { no, yes };

    static bool isAccessibilityContentSizeCategory();

    /// Extra large, or anything larger.
    static bool isExtraLargeContentSizeCategory();

    static bool isContentSizeCategoryLarger(UIContentSizeCategory than);
    static bool isContentSizeCategorySmaller(UIContentSizeCategory than);

    /// Stops growing at `maximumCategory`. Not rounded.
    static CGFloat scaledValue(CGFloat value, UIContentSizeCategory maximumCategory);

    /// The same at the accessibility sizes, and `value` itself at all others.
    static CGFloat accessibilityScaledValue(CGFloat value, UIContentSizeCategory maximumCategory);

    /// On the main screen's pixel grid, and never above `maximum`.
    static CGFloat scaledValue(CGFloat value, AllowsShrinking allowsShrinking = AllowsShrinking::no);
    static CGFloat scaledValue(CGFloat value, CGFloat maximum, AllowsShrinking allowsShrinking);
};

} // namespace corvel
