#pragma once

#include "Platform/Graphics/NSAttributedString.h"

namespace platform {

/// What a text is for. That decides its size, and its weight unless one is asked for.
enum class VTUFontTextStyle {
    body = 0,
    subheadline = 2,
    footnote = 3,
    caption = 4,
    tipTitle = 7,
    sheetTitle = 8,
    action = 9,
    sectionTitle = 19,
    smallPageTitle = 21,
    largePageTitle = 22,
};

/// The system font's own line height is compact already, so it serves for both.
enum class VTUFontLeadingAdjustment { none = 0, tight = 1 };

enum class VTUFontWeight { ofTextStyle = 0, semibold = 2, bold = 3, medium = 4, regular = 5 };

/// Posted on the main thread, by `VTUFontDescriptor::invalidationHandler()`, once fonts must be read again.
inline constexpr char VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification[] =
    "VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification";

/// Names a font without fixing its size, which follows the user's text size. A plain value that any thread
/// may use.
class VTUFontDescriptor {
public:
    static VTUFontDescriptor fontDescriptorWithTextStyle(VTUFontTextStyle style,
                                                         VTUFontWeight weight = VTUFontWeight::ofTextStyle);
    static VTUFontDescriptor fontDescriptorWithTextStyle(VTUFontTextStyle style,
                                                         VTUFontLeadingAdjustment leadingAdjustment,
                                                         VTUFontWeight weight = VTUFontWeight::ofTextStyle,
                                                         CGFloat defaultPointSizeAdjustment = 0);
    static VTUFontDescriptor fontDescriptorWithSystemFontSize(CGFloat size, VTUFontWeight weight);

    /// The sender of the notification above. Main thread only.
    static const Ref<Object>& invalidationHandler();

    void setWantsMonospaceNumbers(bool wants) { defaultFont_.hasMonospacedDigits = wants; }

    /// At the default text size.
    const UIFont& defaultFont() const { return defaultFont_; }

    /// At the user's text size.
    UIFont preferredFont() const { return defaultFont_.scaled(); }
    CGFloat preferredFontAscender() const { return preferredFont().ascender(); }
    CGFloat preferredFontDescender() const { return preferredFont().descender(); }
    CGFloat preferredFontBodyLeading() const { return preferredFont().lineHeight(); }

    /// A length designed for the default text size, grown as the font has.
    CGFloat scaledValueForValue(CGFloat value) const { return preferredFont()._scaledValueForValue(value); }

    size_t hash() const { return defaultFont_.hash(); }
    bool operator==(const VTUFontDescriptor&) const = default;

private:
    explicit VTUFontDescriptor(UIFont defaultFont) : defaultFont_(defaultFont) {}

    UIFont defaultFont_;
};

/// None when no part of the text has a font.
std::optional<UIFont> VTU_tallestFontFromAttributes(const NSAttributedString& text);

inline CGFloat VTU_scaledValueForValue(const UIFont& font, CGFloat value) {
    return font._scaledValueForValue(value);
}

} // namespace platform
