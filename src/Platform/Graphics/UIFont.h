#pragma once

#include "Platform/Graphics/DeviceProfile.h"

namespace platform {

enum class UIFontWeight { light = 300, regular = 400, medium = 500, semibold = 600, bold = 700, heavy = 800 };

enum class UIFontTextStyle { title, headline, body, subheadline, footnote, caption };

/// The system font at one size and weight. A plain value that any thread may use.
struct UIFont {
    CGFloat pointSize = 17;
    UIFontWeight weight = UIFontWeight::regular;
    bool isItalic = false;
    bool hasMonospacedDigits = false;
    /// How much larger the user's text size made this font than it was designed.
    CGFloat growth = 1;

    static UIFont systemFont(CGFloat size, UIFontWeight weight = UIFontWeight::regular) {
        return {size, weight};
    }

    /// The font of `style` at `category`, or at the user's text size.
    static UIFont preferredFont(UIFontTextStyle style, std::optional<UIContentSizeCategory> category = {});

    /// This font, taken as designed for the default text size, as it is at `category` or the user's size.
    UIFont scaled(std::optional<UIContentSizeCategory> category = {}) const;

    /// A length designed for the default text size, grown as this font has.
    CGFloat _scaledValueForValue(CGFloat value) const { return value * growth; }

    CGFloat ascender() const;
    /// Negative: below the baseline.
    CGFloat descender() const;
    CGFloat capHeight() const;
    CGFloat lineHeight() const { return ascender() - descender(); }

    size_t hash() const;
    bool operator==(const UIFont&) const = default;
};

} // namespace platform
