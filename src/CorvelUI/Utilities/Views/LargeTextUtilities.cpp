/*
 * Compares the application's text size with others and scales lengths by the body font at that
 * size. The overloads that take a maximum category cap the category before scaling; the one that
 * takes a maximum length caps the result after rounding.
 */
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"

#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "Platform/Graphics/UIFont.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"

#include <algorithm>

namespace corvel {
namespace {

UIContentSizeCategory preferredCategory() {
    return UIApplication::shared().preferredContentSizeCategory();
}

CGFloat scaledAsBodyText(CGFloat value, UIContentSizeCategory category) {
    // The font of the given category does the scaling, so a capped category scales as if the user
    // had chosen it.
    return UIFont::preferredFont(UIFontTextStyle::body, category)._scaledValueForValue(value);
}

} // namespace

bool LargeTextUtilities::isAccessibilityContentSizeCategory() {
    return isAccessibilityCategory(preferredCategory());
}

bool LargeTextUtilities::isExtraLargeContentSizeCategory() {
    // Relies on the categories being ordered from small to large, as do the comparisons and the
    // `std::min` below.
    return preferredCategory() >= UIContentSizeCategory::extraLarge;
}

bool LargeTextUtilities::isContentSizeCategoryLarger(UIContentSizeCategory than) {
    return preferredCategory() > than;
}

bool LargeTextUtilities::isContentSizeCategorySmaller(UIContentSizeCategory than) {
    return preferredCategory() < than;
}

CGFloat LargeTextUtilities::scaledValue(CGFloat value, UIContentSizeCategory maximumCategory) {
    return scaledAsBodyText(value, std::min(preferredCategory(), maximumCategory));
}

CGFloat LargeTextUtilities::accessibilityScaledValue(CGFloat value, UIContentSizeCategory maximumCategory) {
    return isAccessibilityContentSizeCategory() ? scaledValue(value, maximumCategory) : value;
}

CGFloat LargeTextUtilities::scaledValue(CGFloat value, AllowsShrinking allowsShrinking) {
    // The largest finite value serves as no maximum.
    return scaledValue(value, std::numeric_limits<CGFloat>::max(), allowsShrinking);
}

CGFloat LargeTextUtilities::scaledValue(CGFloat value, CGFloat maximum, AllowsShrinking allowsShrinking) {
    CGFloat scaled = scaledAsBodyText(value, preferredCategory());
    // If 44 scales down to 40, it stays 44 unless shrinking is allowed. The maximum is applied
    // later and still wins: with a maximum of 42, the result is 42.
    if (allowsShrinking == AllowsShrinking::no)
        scaled = std::max(scaled, value);
    // The limit is the last whole pixel, or rounding could pass a maximum that lies between two. Finding that
    // pixel overflows for the largest maximums, which then stand as they are.
    const CGFloat limit = std::min(floorValue(maximum, UIScreen::main().scale()), maximum);
    // At scale 2, a maximum of 20.3 gives a limit of 20. A scaled 20.3 would round to 20.5, above
    // the maximum, and comes back as 20.
    return std::min(UIRoundToViewScale(scaled, nullptr), limit);
}

} // namespace corvel
