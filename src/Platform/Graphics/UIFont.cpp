#include "Platform/Graphics/UIFont.h"

#include <cmath>

namespace platform {
namespace {

// Inter's metrics, which all its weights share, as fractions of the point size. Lines are spaced by these
// whichever fallback font draws a glyph, so a row is as high in one script as in another.
constexpr CGFloat ascenderRatio = 1984.0 / 2048;
constexpr CGFloat descenderRatio = -494.0 / 2048;
constexpr CGFloat capHeightRatio = 1490.0 / 2048;

constexpr CGFloat bodySize = 17;

/// By `UIFontTextStyle`.
constexpr UIFont designedFonts[] = {
    {22, UIFontWeight::bold}, {bodySize, UIFontWeight::semibold}, {bodySize}, {15}, {13}, {12},
};

/// The size of body text, by `UIContentSizeCategory`.
constexpr CGFloat bodySizes[] = {14, 15, 16, bodySize, 19, 21, 23, 27, 31, 35, 39, 44};

} // namespace

UIFont UIFont::preferredFont(UIFontTextStyle style, std::optional<UIContentSizeCategory> category) {
    return designedFonts[static_cast<size_t>(style)].scaled(category);
}

UIFont UIFont::scaled(std::optional<UIContentSizeCategory> category) const {
    if (!category)
        category = DeviceProfile::current()->contentSizeCategory;
    if (*category == UIContentSizeCategory::large || !(pointSize > 0))
        return *this;
    // Small text grows in proportion to body text. Larger text gains only the same points, or titles would
    // leave no room for anything else.
    const CGFloat gain =
        (bodySizes[static_cast<size_t>(*category)] - bodySize) * std::min(1.0, pointSize / bodySize);
    UIFont font = *this;
    font.pointSize = std::round(2 * (pointSize + gain)) / 2;
    font.growth = font.pointSize / pointSize;
    return font;
}

CGFloat UIFont::ascender() const {
    return pointSize * ascenderRatio;
}

CGFloat UIFont::descender() const {
    return pointSize * descenderRatio;
}

CGFloat UIFont::capHeight() const {
    return pointSize * capHeightRatio;
}

size_t UIFont::hash() const {
    return std::hash<CGFloat>()(pointSize) ^
           (static_cast<size_t>(weight) * 4 + isItalic * 2 + hasMonospacedDigits);
}

} // namespace platform
