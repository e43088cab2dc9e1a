#pragma once

#include "CorvelUI/Components/Text/TextAttributes.h"

namespace corvel::Text {

/// How a backdrop shows through a text drawn over it.
enum class BackdropOverlayBlendMode : long { normal = 0 };

/// How one text is styled and limited, and where callers want its baselines at the default text size.
struct LabelProperties {
    explicit LabelProperties(Attributes textAttributes)
        : textAttributor(Attributor::uniform(std::move(textAttributes))) {}
    explicit LabelProperties(Attributor textAttributor) : textAttributor(std::move(textAttributor)) {}
    LabelProperties(std::string identifier, AttributedTextProvider attributedTextProvider)
        : textAttributor(Attributor::complex(std::move(identifier), std::move(attributedTextProvider))) {}

    /// `value` grown as the font that `text` is drawn in. A provider is asked again each time.
    CGFloat scaledValue(CGFloat value, const std::string& text) const;
    CGFloat scaledDefaultFirstBaselineOffset(const std::string& text) const {
        return scaledValue(defaultFirstBaselineOffset, text);
    }
    CGFloat scaledDefaultLastBaselineToBottomOffset(const std::string& text) const {
        return scaledValue(defaultLastBaselineToBottomOffset, text);
    }

    long hash() const;
    bool operator==(const LabelProperties& other) const;

    Attributor textAttributor;
    /// 0 is no limit.
    int maximumNumberOfLines = 1;
    /// Measuring leaves it alone.
    BackdropOverlayBlendMode backdropOverlayBlendMode = BackdropOverlayBlendMode::normal;
    /// From the top of the text's area to its first baseline.
    CGFloat defaultFirstBaselineOffset = 16;
    /// From the last baseline to the bottom of the area.
    CGFloat defaultLastBaselineToBottomOffset = 0;
};

} // namespace corvel::Text
