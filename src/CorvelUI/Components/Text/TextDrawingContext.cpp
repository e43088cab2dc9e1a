/*
 * Turns a text and its label properties into a measured Context. The text is styled first, then
 * laid out within the cleaned-up limits, and the size and baselines are read from that layout and
 * fitted to the pixel grid of the display scale. Everything works on arguments and locals, so a
 * measurement leaves no state behind.
 */
#include "CorvelUI/Components/Text/TextDrawingContext.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Hashing.h"
#include "Platform/Media/Support/VTUFloat.h"

namespace corvel::Text::Drawing {
namespace {

// Zero, negative, sentinel and huge dimensions all become the one value unlimitedLength, so later
// code can take a plain minimum against it: 0 gives unlimitedLength, 320 stays 320.
CGFloat limit(CGFloat dimension) {
    const bool unlimited = isLessThanOrApproximatelyEqual(dimension, 0) ||
                           isApproximatelyEqual(dimension, VTULayoutSizeNoDimension) ||
                           isGreaterThanOrApproximatelyEqual(dimension, unlimitedLength);
    return unlimited ? unlimitedLength : dimension;
}

} // namespace

Context Context::measured(const std::string& text, const LabelProperties& labelProperties, CGSize allowedSize,
                          CGFloat displayScale, const TextAttributes* uniformTextAttributes) {
    const Attributor& attributor = labelProperties.textAttributor;
    AttributedString styled = [&] {
        // Only uniform attributes change the capitalization and use the passed dictionary; without
        // a dictionary one is built here with system blue as its tint.
        if (const Attributes* attributes = attributor.uniformAttributes()) {
            return AttributedString::uniform(applied(attributes->textCapitalization, text),
                                             uniformTextAttributes
                                                 ? *uniformTextAttributes
                                                 : attributes->attributesDictionary(UIColor::systemBlue()));
        }
        // A provider returns finished styled text, so uniformTextAttributes plays no part on this
        // path.
        return AttributedString::complex(attributor.complexAttributes()->attributedTextProvider(text));
    }();

    const CGSize limits{limit(allowedSize.width), limit(allowedSize.height)};
    // Keeping the layout is what lets the drawing view draw without laying the text out again.
    auto layout = std::make_shared<const TypesetText>(
        styled.attributedText(), TypesetText::Limits{limits, labelProperties.maximumNumberOfLines});

    // Rounding up to a pixel can overshoot the limit, hence the minimum: at scale 2 a width of
    // 100.1 becomes 100.5, which a limit of 100.2 cuts back to 100.2.
    const CGSize size{std::min(limits.width, ceilingValue(layout->size().width, displayScale)),
                      std::min(limits.height, ceilingValue(layout->size().height, displayScale))};
    const CGFloat baselineOffset = layout->lastBaseline();
    // At scale 2 a last baseline of 30.3 becomes 30.5, and a first baseline of 12.1 then moves by
    // the same 0.2 to 12.3.
    const CGFloat roundedBaselineOffset = roundValue(baselineOffset, displayScale);
    // The first baseline moves with the last, so that the lines keep their spacing.
    const CGFloat firstBaselineOffset = layout->firstBaseline() + (roundedBaselineOffset - baselineOffset);
    // Has to be read before the layout is moved into the result, which leaves this pointer null.
    const int lines = static_cast<int>(layout->lines().size());
    return {
        .attributedString = std::move(styled),
        .stringDrawingContext = std::move(layout),
        .boundingSize = size,
        .firstBaselineOffsetFromTop = firstBaselineOffset,
        .lastBaselineOffsetFromBottom = size.height - roundedBaselineOffset,
        .numberOfLineFragments = lines,
        .displayScale = displayScale,
    };
}

bool Context::operator==(const Context& other) const {
    return attributedString == other.attributedString && stringDrawingOptions == other.stringDrawingOptions &&
           isApproximatelyEqual(boundingSize, other.boundingSize) &&
           isApproximatelyEqual(firstBaselineOffsetFromTop, other.firstBaselineOffsetFromTop) &&
           isApproximatelyEqual(lastBaselineOffsetFromBottom, other.lastBaselineOffsetFromBottom) &&
           numberOfLineFragments == other.numberOfLineFragments &&
           isApproximatelyEqual(displayScale, other.displayScale);
}

long Context::hash() const {
    return numberOfLineFragments ^ static_cast<long>(stringDrawingOptions) ^
           bitPatternHash(firstBaselineOffsetFromTop) ^ bitPatternHash(lastBaselineOffsetFromBottom) ^
           bitPatternHash(displayScale) ^ attributedString.hash() ^ hashValue(boundingSize);
}

} // namespace corvel::Text::Drawing
