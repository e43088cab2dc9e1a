/*
 * Turns colours, alignment, line settings and a font into the attributes a text is measured and
 * drawn with, and gives these types the equality and hashes that lookups need. Uniform styling is
 * compared by its content, complex styling by its identifier alone. Texts and identifiers use
 * canonical comparison together with canonical hashing, so an é composed either way is equal and
 * hashes alike.
 */
#include "CorvelUI/Components/Text/TextAttributes.h"

#include "CorvelUI/Corvel/Player/OptionalObjects.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "Platform/Foundation/Strings.h"

#include <bit>

namespace corvel::Text {

UIColor Color::resolved(UIColor tintColor) const {
    return *coalescedObject(std::optional(tintColor), color_);
}

long Color::hash() const {
    return hashValueOfOptionalObject(color_);
}

bool Color::operator==(const Color& other) const {
    return isEqualOptionalObjects(color_, other.color_);
}

std::optional<Alignment> alignmentFromRawValue(long rawValue) {
    // The cast itself checks nothing, so the range is tested first: 5 becomes right, 6 and -1
    // become none. A new alignment needs this bound raised with it.
    if (rawValue < 0 || rawValue > 5)
        return std::nullopt;
    return static_cast<Alignment>(rawValue);
}

NSTextAlignment nsTextAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::leading:
        return NSTextAlignment::natural;
    // Natural alignment already follows the direction of the text, but the platform has no
    // opposite of it, so the side is worked out here: left in a right-to-left layout, right
    // otherwise.
    case Alignment::trailing:
        // The profile, not the application object, so that measuring ahead of use may ask from any thread.
        return DeviceProfile::current()->layoutDirection == UIUserInterfaceLayoutDirection::rightToLeft
                   ? NSTextAlignment::left
                   : NSTextAlignment::right;
    case Alignment::justified:
        return NSTextAlignment::justified;
    case Alignment::center:
        return NSTextAlignment::center;
    case Alignment::left:
        return NSTextAlignment::left;
    case Alignment::right:
        return NSTextAlignment::right;
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return NSTextAlignment::natural;
}

std::optional<Capitalization> capitalizationFromRawValue(long rawValue) {
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return static_cast<Capitalization>(rawValue);
}

std::string applied(Capitalization capitalization, std::string_view text) {
    switch (capitalization) {
    case Capitalization::original:
        break;
    case Capitalization::uppercase:
        return uppercased(text, Locale::current());
    case Capitalization::lowercase:
        return lowercased(text, Locale::current());
    }
    return std::string(text);
}

Attributes::Attributes(const VTUFontDescriptor& fontDescriptor, Color textColor, Color backgroundColor)
    : textColor(textColor), backgroundColor(backgroundColor), fontDescriptor_(fontDescriptor) {}

void Attributes::setFontDescriptor(const VTUFontDescriptor& fontDescriptor) {
    if (!(fontDescriptor_ == fontDescriptor))
        fontDescriptor_ = fontDescriptor;
}

// The tint and the preferred font are resolved at the time of the call, so a result that is kept
// goes stale when either changes. Capitalization isn't carried in the result; it alters the
// characters themselves, through applied.
TextAttributes Attributes::attributesDictionary(UIColor tintColor) const {
    NSParagraphStyle paragraphStyle;
    paragraphStyle.alignment = nsTextAlignment(textAlignment);
    paragraphStyle.lineBreakMode = lineBreakMode;
    paragraphStyle.lineSpacing = lineSpacing;
    paragraphStyle.hyphenationFactor = hyphenationFactor;
    return {
        .font = fontDescriptor_.preferredFont(),
        .foregroundColor = textColor.resolved(tintColor),
        .backgroundColor = backgroundColor.resolved(tintColor),
        .paragraphStyle = paragraphStyle,
    };
}

// Exclusive or lets equal parts cancel: trailing with uppercase gives 1 ^ 1 = 0, the same as
// leading with original. Such collisions are harmless, because equality tells the two apart.
long Attributes::hash() const {
    return static_cast<long>(lineBreakMode) ^ static_cast<long>(textAlignment) ^
           static_cast<long>(textCapitalization) ^ static_cast<long>(fontDescriptor_.hash()) ^
           bitPatternHash(hyphenationFactor) ^ textColor.hash() ^ backgroundColor.hash() ^
           roundedIntValue(lineSpacing);
}

bool Attributes::operator==(const Attributes& other) const {
    return fontDescriptor_ == other.fontDescriptor_ && textColor == other.textColor &&
           backgroundColor == other.backgroundColor && lineBreakMode == other.lineBreakMode &&
           textAlignment == other.textAlignment && isApproximatelyEqual(lineSpacing, other.lineSpacing) &&
           textCapitalization == other.textCapitalization && hyphenationFactor == other.hyphenationFactor;
}

// The provider function takes no part here or in the equality, as two std::function values can't
// be compared. A caller whose provider starts to style differently therefore needs a new
// identifier, or measurements made with the old styling still match.
long Attributor::hash() const {
    if (const Attributes* attributes = uniformAttributes())
        return attributes->hash();
    return ~static_cast<long>(canonicalHash(complexAttributes()->identifier));
}

bool Attributor::operator==(const Attributor& other) const {
    if (const Attributes* attributes = uniformAttributes()) {
        const Attributes* others = other.uniformAttributes();
        return others && *attributes == *others;
    }
    // Not being uniform, this one must be complex, so its own pointer needs no check; the other
    // one may still be uniform, which makes the two unequal.
    const Complex* others = other.complexAttributes();
    return others && isCanonicallyEquivalent(complexAttributes()->identifier, others->identifier);
}

// The reference points into the shared value, so it holds while this string or a copy of it still
// shares that value.
const std::string& AttributedString::string() const {
    if (const Uniform* uniform = uniformString())
        return uniform->text;
    return complexString()->string();
}

NSAttributedString AttributedString::attributedText() const {
    if (const Uniform* uniform = uniformString())
        return NSAttributedString(uniform->text, uniform->uniformTextAttributes);
    return *complexString();
}

long AttributedString::hash() const {
    if (const Uniform* uniform = uniformString())
        return static_cast<long>(canonicalHash(uniform->text) ^ uniform->uniformTextAttributes.hash());
    return static_cast<long>(complexString()->hash());
}

// A uniform and a complex string are never equal, even if they would look the same when drawn.
bool AttributedString::operator==(const AttributedString& other) const {
    if (const Uniform* uniform = uniformString()) {
        const Uniform* others = other.uniformString();
        return others && isCanonicallyEquivalent(uniform->text, others->text) &&
               uniform->uniformTextAttributes == others->uniformTextAttributes;
    }
    const NSAttributedString* others = other.complexString();
    return others && *complexString() == *others;
}

long bitPatternHash(float value) {
    // Negative zero equals zero but has its sign bit set, so without this test two equal values
    // would hash apart. Other values give their bits: 1.0f is 0x3F800000, or 1065353216.
    return value == 0 ? 0 : static_cast<long>(std::bit_cast<uint32_t>(value));
}

long bitPatternHash(CGFloat value) {
    // The bit cast compiles only where long is as wide as CGFloat.
    return value == 0 ? 0 : std::bit_cast<long>(value);
}

} // namespace corvel::Text
