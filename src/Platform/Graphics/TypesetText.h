#pragma once

#include "Platform/Graphics/NSAttributedString.h"

#include <memory>

namespace platform {

class CGContext;

/// A text broken into lines. Immutable: it can be made on one thread and drawn on another.
///
/// A paragraph takes the style of its first character. Lines that do not fit the limits are left out, though
/// never the first, and in the truncating modes the last one shown then has an ellipsis. Text that is left
/// out costs almost nothing.
class TypesetText {
public:
    struct Limits {
        /// A dimension that is not positive, or is absurdly large, is no limit.
        CGSize size;
        /// Over all paragraphs together; 0 is no limit.
        int maximumNumberOfLines = 0;
    };

    struct Line {
        /// Of `text()`, with the line break that ends it, and with what an ellipsis replaces.
        NSRange range;
        CGFloat top = 0;
        CGFloat baseline = 0;
        CGFloat bottom = 0;
        /// Without trailing spaces.
        CGFloat width = 0;
        /// Where in the spare width the line sits: 0 is left, 1 is right.
        CGFloat alignment = 0;
        bool hasEllipsis = false;

        /// The line's place when the text is drawn `textWidth` wide.
        CGRect rect(CGFloat textWidth) const {
            return {(textWidth - width) * alignment, top, width, bottom - top};
        }
    };

    TypesetText(const NSAttributedString& text, Limits limits);
    TypesetText(const TypesetText&) = delete;
    ~TypesetText();

    /// How many typesettings `shared` keeps, the last used. An opening of the now-playing card asks for a few
    /// dozen, and a walk through every screen of the app for some two hundred and fifty: enough to hold what
    /// a person comes back to, while the texts of a clock, new every second, push out only the oldest. Each
    /// keeps only its lines' layouts, small beside the pictures of the screens that show them.
    static constexpr size_t sharedLimit = 256;

    /// The same as a new typesetting of `text` within `limits`, but made once and handed to everyone who
    /// asks for it again while it is among the `sharedLimit` used last. Any thread.
    static std::shared_ptr<const TypesetText> shared(NSAttributedString text, Limits limits);

    /// How many typesettings `shared` holds now.
    static size_t sharedCount();

    /// The text as shown, with replacement characters for invalid bytes.
    const NSAttributedString& text() const { return text_; }

    /// Empty for an empty text.
    const std::vector<Line>& lines() const { return lines_; }

    /// The tight box around the lines.
    CGSize size() const { return size_; }

    /// From the top; 0 for an empty text.
    CGFloat firstBaseline() const { return lines_.empty() ? 0 : lines_.front().baseline; }
    CGFloat lastBaseline() const { return lines_.empty() ? 0 : lines_.back().baseline; }

    /// Whether any of the text is left out.
    bool isTruncated() const;

    /// Draws from the top of `rect`, aligning the lines in its width, which need not be the width they were
    /// broken for. Text without a colour of its own takes `color`.
    void draw(CGContext& context, CGRect rect, UIColor color = UIColor::black()) const;

    /// The byte of `text()` shown at `point` when the text is drawn `textWidth` wide at the origin.
    std::optional<size_t> indexAt(CGPoint point, CGFloat textWidth) const;

private:
    class Typesetter;
    struct Glyphs;

    NSAttributedString text_;
    std::vector<Line> lines_;
    std::vector<Glyphs> glyphs_; // One for each line.
    CGSize size_;
};

} // namespace platform
