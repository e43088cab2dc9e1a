#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"

#include <functional>
#include <memory>
#include <variant>

/// The texts of cells, headers and buttons: how they look, measured once, drawn and stacked on baselines.
namespace corvel::Text {

/// A colour of its own, or the tint of whoever measures the text.
class Color {
public:
    static Color constant(UIColor color) { return Color(color); }
    static Color followsTintColor() { return Color(std::nullopt); }

    /// None while it follows the tint.
    const std::optional<UIColor>& constantColor() const { return color_; }
    UIColor resolved(UIColor tintColor) const;

    long hash() const;
    bool operator==(const Color& other) const;

private:
    explicit Color(std::optional<UIColor> color) : color_(color) {}

    std::optional<UIColor> color_;
};

enum class Alignment : long { leading = 0, trailing = 1, justified = 2, center = 3, left = 4, right = 5 };

/// None outside 0...5.
std::optional<Alignment> alignmentFromRawValue(long rawValue);

/// Trailing reads the application's direction each time, from any thread.
NSTextAlignment nsTextAlignment(Alignment alignment);

enum class Capitalization : long { original = 0, uppercase = 1, lowercase = 2 };

/// None outside 0...2.
std::optional<Capitalization> capitalizationFromRawValue(long rawValue);

/// In the current locale's rules, read each time.
std::string applied(Capitalization capitalization, std::string_view text);

/// How a uniformly styled text looks.
struct Attributes {
    explicit Attributes(const VTUFontDescriptor& fontDescriptor,
                        Color textColor = Color::constant(UIColor::black()),
                        Color backgroundColor = Color::constant(UIColor::clear()));

    const VTUFontDescriptor& fontDescriptor() const { return fontDescriptor_; }
    /// Keeps the stored descriptor when the new one is equal to it.
    void setFontDescriptor(const VTUFontDescriptor& fontDescriptor);

    /// What the text is measured and drawn with: exactly a paragraph style, a font and both colours.
    TextAttributes attributesDictionary(UIColor tintColor) const;

    long hash() const;
    bool operator==(const Attributes& other) const;

    Color textColor = Color::constant(UIColor::black());
    Color backgroundColor = Color::constant(UIColor::clear());
    Alignment textAlignment = Alignment::leading;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingTail;
    CGFloat lineSpacing = 0;
    Capitalization textCapitalization = Capitalization::original;
    float hyphenationFactor = 1;

private:
    VTUFontDescriptor fontDescriptor_;
};

/// Styles the text of a caller, who may also style it in pieces itself.
using AttributedTextProvider = std::function<NSAttributedString(const std::string& text)>;

/// Where a text's styling comes from: one set of attributes, or a provider named by an identifier. Two
/// providers with the same identifier count as the same, so they share measurements.
class Attributor {
public:
    struct Complex {
        std::string identifier;
        AttributedTextProvider attributedTextProvider;
    };

    static Attributor uniform(Attributes attributes) { return Attributor(std::move(attributes)); }
    static Attributor complex(std::string identifier, AttributedTextProvider provider) {
        return Attributor(Complex{std::move(identifier), std::move(provider)});
    }

    /// None for a complex attributor.
    const Attributes* uniformAttributes() const { return std::get_if<Attributes>(&value_); }
    const Complex* complexAttributes() const { return std::get_if<Complex>(&value_); }

    long hash() const;
    bool operator==(const Attributor& other) const;

private:
    explicit Attributor(std::variant<Attributes, Complex> value) : value_(std::move(value)) {}

    std::variant<Attributes, Complex> value_;
};

/// The styled text that is finally measured and drawn.
class AttributedString {
public:
    struct Uniform {
        std::string text;
        TextAttributes uniformTextAttributes;
    };

    // A move is a copy here: it costs no more, and never leaves a string without its text.
    AttributedString(const AttributedString&) = default;
    AttributedString& operator=(const AttributedString&) = default;

    static AttributedString uniform(std::string text, TextAttributes attributes) {
        return AttributedString(Uniform{std::move(text), std::move(attributes)});
    }
    static AttributedString complex(NSAttributedString attributedText) {
        return AttributedString(std::move(attributedText));
    }

    const Uniform* uniformString() const { return std::get_if<Uniform>(value_.get()); }
    const NSAttributedString* complexString() const { return std::get_if<NSAttributedString>(value_.get()); }

    /// The plain text.
    const std::string& string() const;

    /// The text with its attributes, as the platform lays it out.
    NSAttributedString attributedText() const;

    long hash() const;
    bool operator==(const AttributedString& other) const;

private:
    explicit AttributedString(std::variant<Uniform, NSAttributedString> value)
        : value_(std::make_shared<const std::variant<Uniform, NSAttributedString>>(std::move(value))) {}

    // Never changed once made, so copies share it: a measured text goes out of a cache on every hit, and
    // that costs no allocation.
    std::shared_ptr<const std::variant<Uniform, NSAttributedString>> value_;
};

/// Of a 32-bit or 64-bit float, with negative zero taken as zero.
long bitPatternHash(float value);
long bitPatternHash(CGFloat value);

} // namespace corvel::Text
