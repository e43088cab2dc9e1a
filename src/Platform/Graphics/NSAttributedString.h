#pragma once

#include "Platform/Graphics/UIColor.h"
#include "Platform/Graphics/UIFont.h"

#include <string>
#include <vector>

namespace platform {

enum class NSTextAlignment { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

enum class NSLineBreakMode {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};

enum class NSWritingDirection {
    /// From the first letter with a direction, or the user's language when there is none.
    natural = -1,
    leftToRight = 0,
    rightToLeft = 1,
};

struct NSParagraphStyle {
    /// Natural alignment follows the direction that the paragraph is written in.
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    /// Extra room between two lines.
    CGFloat lineSpacing = 0;
    /// Above 0, a word too long for a line is broken with a hyphen.
    float hyphenationFactor = 0;
    /// Decides where text such as "-1:10", which has no letters, begins.
    NSWritingDirection baseWritingDirection = NSWritingDirection::natural;

    bool operator==(const NSParagraphStyle&) const = default;
};

/// How a stretch of text looks. What is absent is left to whoever shows the text.
struct TextAttributes {
    std::optional<UIFont> font;
    std::optional<UIColor> foregroundColor;
    std::optional<UIColor> backgroundColor;
    std::optional<NSParagraphStyle> paragraphStyle;
    /// The address that the text leads to.
    std::optional<std::string> link;

    /// These attributes, with those of `defaults` for the absent ones.
    TextAttributes withDefaults(const TextAttributes& defaults) const;

    size_t hash() const;
    bool operator==(const TextAttributes&) const = default;
};

/// Bytes of a UTF-8 text.
struct NSRange {
    size_t location = 0;
    size_t length = 0;

    size_t end() const { return location + length; }
    bool operator==(const NSRange&) const = default;
};

/// A text and its attributes, as a plain value.
class NSAttributedString {
public:
    struct Run {
        NSRange range;
        TextAttributes attributes;

        bool operator==(const Run&) const = default;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string_view text, TextAttributes attributes = {});

    const std::string& string() const { return string_; }
    bool empty() const { return string_.empty(); }

    /// In order and without gaps; neighbours differ.
    const std::vector<Run>& runs() const { return runs_; }

    /// The run that holds the byte at `index`, or the end of `runs()`.
    std::vector<Run>::const_iterator runAt(size_t index) const;

    void append(std::string_view text, TextAttributes attributes);

    /// A copy with `change` applied to the attributes of every run.
    NSAttributedString changingAttributes(const std::function<void(TextAttributes&)>& change) const;

    size_t hash() const;
    bool operator==(const NSAttributedString&) const = default;

private:
    std::string string_;
    std::vector<Run> runs_;
};

} // namespace platform
