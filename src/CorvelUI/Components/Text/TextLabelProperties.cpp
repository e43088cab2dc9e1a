/*
 * Scales lengths with the font a text is drawn in, and gives label properties the equality and
 * hash that let them serve as part of a cache key.
 */
#include "CorvelUI/Components/Text/TextLabelProperties.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"

namespace corvel::Text {

CGFloat LabelProperties::scaledValue(CGFloat value, const std::string& text) const {
    if (const Attributes* attributes = textAttributor.uniformAttributes())
        return attributes->fontDescriptor().scaledValueForValue(value);
    // A provider may mix fonts, so the text is styled here just to find its tallest one, and that
    // font decides the scaling.
    const std::optional<UIFont> font =
        VTU_tallestFontFromAttributes(textAttributor.complexAttributes()->attributedTextProvider(text));
    // With no font in the styled text there is nothing to scale by, and the value comes back
    // unchanged.
    return font ? font->_scaledValueForValue(value) : value;
}

long LabelProperties::hash() const {
    return static_cast<long>(backdropOverlayBlendMode) ^ maximumNumberOfLines ^ textAttributor.hash() ^
           roundedIntValue(defaultFirstBaselineOffset) ^ roundedIntValue(defaultLastBaselineToBottomOffset);
}

bool LabelProperties::operator==(const LabelProperties& other) const {
    return textAttributor == other.textAttributor && maximumNumberOfLines == other.maximumNumberOfLines &&
           backdropOverlayBlendMode == other.backdropOverlayBlendMode &&
           isApproximatelyEqual(defaultFirstBaselineOffset, other.defaultFirstBaselineOffset) &&
           isApproximatelyEqual(defaultLastBaselineToBottomOffset, other.defaultLastBaselineToBottomOffset);
}

} // namespace corvel::Text
