#include "Platform/Graphics/TypesetText.h"

#include "Platform/Foundation/Cache.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/Graphics/Private/Cairo.h"
#include "Platform/Graphics/Private/Pango.h"

#include <cmath>

namespace platform {
namespace {

// Pango counts in 32-bit 1024ths of a point, and slows down badly on long paragraphs. So it is given a
// window of a paragraph at a time, which is also the most that one line can hold.
constexpr size_t windowBytes = 4096;
// A word wider than the line is broken by characters, and Pango shapes the rest of the word again for every
// line that it breaks off, which made a megabyte without a space take half a minute. So a window that wraps
// ends this far into a word, and its last line is laid again from there; a line holds fewer characters.
constexpr size_t longestWordBytes = 256;
constexpr CGFloat widestLimit = 1e6;

// A box that was rounded to fit a text must fit it again.
constexpr CGFloat fitTolerance = 0.01;

constexpr std::string_view lineBreaks[] = {"\r\n", "\n", "\r", "\u2028", "\u2029", "\u0085"};

NSAttributedString repaired(const NSAttributedString& text) {
    NSAttributedString result;
    for (const auto& [range, attributes] : text.runs())
        result.append(repairedUTF8(std::string_view(text.string()).substr(range.location, range.length)),
                      attributes);
    return result;
}

bool truncates(NSLineBreakMode mode) {
    return mode >= NSLineBreakMode::byTruncatingHead;
}

CGFloat alignmentOf(NSTextAlignment alignment, bool isRightToLeft) {
    switch (alignment) {
    case NSTextAlignment::left:
        return 0;
    case NSTextAlignment::center:
        return 0.5;
    case NSTextAlignment::right:
        return 1;
    default:
        return isRightToLeft ? 1 : 0;
    }
}

/// Everything that a typesetting reads: a text without letters takes the interface's direction.
struct SharedKey {
    NSAttributedString text;
    CGSize size;
    int maximumNumberOfLines;
    UIUserInterfaceLayoutDirection layoutDirection;

    bool operator==(const SharedKey&) const = default;
};

struct SharedKeyHash {
    size_t operator()(const SharedKey& key) const {
        return key.text.hash() ^ std::hash<CGFloat>()(key.size.width) * 3 ^
               std::hash<CGFloat>()(key.size.height) * 5 ^ static_cast<size_t>(key.maximumNumberOfLines) * 7;
    }
};

using SharedTypesettings = Cache<SharedKey, std::shared_ptr<const TypesetText>, SharedKeyHash>;

// Never destroyed: the last typesettings would otherwise be released after the fonts are gone.
SharedTypesettings& sharedTypesettings() {
    static NeverDestroyed<SharedTypesettings> typesettings(CacheLimits{.count = TypesetText::sharedLimit});
    return *typesettings;
}

} // namespace

struct TypesetText::Glyphs {
    SharedLayout layout;
    PangoLayoutLine* line;
    /// Where the layout's own text begins in the whole text.
    size_t offset;
    /// From the line's left edge to where Pango starts drawing: trailing spaces hang outside.
    CGFloat shift;
};

class TypesetText::Typesetter {
public:
    Typesetter(TypesetText& result, Limits limits)
        : result_(result), text_(result.text_),
          maximumLines_(static_cast<size_t>(std::max(0, limits.maximumNumberOfLines))) {
        if (limits.size.width > 0 && limits.size.width < widestLimit)
            width_ = limits.size.width + fitTolerance;
        if (limits.size.height > 0)
            height_ = limits.size.height;
    }

    void run() {
        for (size_t start = 0; start < text_.string().size() && !isFull_;) {
            const Window window = windowAt(start, width_ ? longestWordBytes : windowBytes);
            if (result_.lines_.empty() || isAtParagraphStart_) {
                style_ = text_.runAt(start)->attributes.paragraphStyle.value_or(NSParagraphStyle());
                isRightToLeft_ =
                    style_.baseWritingDirection == NSWritingDirection::natural
                        ? startsRightToLeft(
                              std::string_view(text_.string()).substr(start, window.range.length))
                        : style_.baseWritingDirection == NSWritingDirection::rightToLeft;
            }
            start = setWindow(window);
            isAtParagraphStart_ = window.endsParagraph && start == window.next;
        }
    }

private:
    struct Window {
        NSRange range;
        /// After the line break, if one follows.
        size_t next;
        bool endsParagraph;
    };

    /// Up to the next line break, or `windowBytes`, or `longestWord` bytes into a word.
    Window windowAt(size_t start, size_t longestWord = windowBytes) const {
        const std::string_view rest = std::string_view(text_.string()).substr(start);
        size_t length = 0, wordStart = 0;
        for (; length < rest.size(); length += g_utf8_skip[static_cast<unsigned char>(rest[length])]) {
            if (rest[length] < ' ' || rest[length] > '~') {
                for (const std::string_view lineBreak : lineBreaks) {
                    if (rest.substr(length).starts_with(lineBreak))
                        return {{start, length}, start + length + lineBreak.size(), true};
                }
            }
            if (rest[length] == ' ' || rest[length] == '\t')
                wordStart = length;
            if (length >= windowBytes || length - wordStart >= longestWord)
                return {{start, length}, start + length, false};
        }
        return {{start, length}, start + length, true};
    }

    /// Adds the window's lines and answers where the next window starts.
    size_t setWindow(const Window& window) {
        const bool isSingleLine = maximumLines_ == 1 && style_.lineBreakMode >= NSLineBreakMode::byClipping;
        if (isSingleLine) {
            addFinalLine(window.range.location);
            return window.next;
        }

        const SharedLayout layout =
            makeLayout(text_, window.range, "", {style_, isRightToLeft_, width_, LayoutOptions::Fit::wrap});
        for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item && !isFull_;
             item = item->next) {
            auto* line = static_cast<PangoLayoutLine*>(item->data);
            const size_t start = window.range.location + static_cast<size_t>(line->start_index);
            // The window's last line may be short only because the window ends.
            if (!item->next && !window.endsParagraph && line->start_index > 0)
                return start;

            const size_t end = item->next ? start + static_cast<size_t>(line->length) : window.next;
            const Line placed = place({start, end - start});
            isFull_ = end < text_.string().size() && !hasRoomAfter(placed);
            if (isFull_ && style_.lineBreakMode >= NSLineBreakMode::byClipping)
                addFinalLine(start);
            else
                add(placed, layout, line, window.range.location);
        }
        return window.next;
    }

    /// The last line that is shown takes the rest of its paragraph, cut to fit.
    void addFinalLine(size_t start) {
        isFull_ = true;
        const Window window = windowAt(start);
        const bool hasEllipsis = truncates(style_.lineBreakMode);
        const bool leavesTextOut = window.next < text_.string().size();
        const SharedLayout layout = makeLayout(
            text_, window.range, hasEllipsis && leavesTextOut ? "…" : "",
            {style_, isRightToLeft_, hasEllipsis ? width_ : std::nullopt, LayoutOptions::Fit::ellipsize});
        Line line = place({start, window.next - start});
        line.hasEllipsis = hasEllipsis && (leavesTextOut || pango_layout_is_ellipsized(layout.get()));
        add(line, layout, pango_layout_get_line_readonly(layout.get(), 0), start);
    }

    /// The next line's vertical place, from the tallest font in `range`.
    Line place(NSRange range) const {
        const UIFont font = tallestFont(range);
        const CGFloat top = result_.lines_.empty() ? 0 : result_.lines_.back().bottom + style_.lineSpacing;
        return {
            .range = range, .top = top, .baseline = top + font.ascender(), .bottom = top + font.lineHeight()};
    }

    UIFont tallestFont(NSRange range) const {
        UIFont tallest{.pointSize = 0};
        for (auto run = text_.runAt(range.location);
             run != text_.runs().end() && run->range.location < range.end(); ++run) {
            const UIFont font = run->attributes.font.value_or(UIFont());
            if (font.pointSize > tallest.pointSize)
                tallest = font;
        }
        return tallest;
    }

    bool hasRoomAfter(const Line& line) const {
        if (maximumLines_ > 0 && result_.lines_.size() + 1 >= maximumLines_)
            return false;
        const CGFloat nextBottom =
            line.bottom + style_.lineSpacing + tallestFont({line.range.end(), 1}).lineHeight();
        return nextBottom - fitTolerance <= height_;
    }

    void add(Line line, const SharedLayout& layout, PangoLayoutLine* glyphs, size_t offset) {
        PangoRectangle extent;
        pango_layout_line_get_extents(glyphs, nullptr, &extent);
        const CGFloat fullWidth = pango_units_to_double(extent.width);
        line.width = width_ ? std::min(fullWidth, *width_ - fitTolerance) : fullWidth;
        line.alignment = alignmentOf(style_.alignment, isRightToLeft_);
        result_.lines_.push_back(line);
        result_.glyphs_.push_back({layout, glyphs, offset, isRightToLeft_ ? line.width - fullWidth : 0});
        result_.size_ = {std::max(result_.size_.width, line.width), line.bottom};
    }

    TypesetText& result_;
    const NSAttributedString& text_;
    const size_t maximumLines_;
    std::optional<CGFloat> width_;
    CGFloat height_ = greatestFiniteLength;

    NSParagraphStyle style_;
    bool isRightToLeft_ = false;
    bool isAtParagraphStart_ = true;
    bool isFull_ = false;
};

TypesetText::TypesetText(const NSAttributedString& text, Limits limits) {
    const std::string& string = text.string();
    const auto isWhole = [&](const NSAttributedString::Run& run) {
        return g_utf8_validate_len(string.data() + run.range.location, run.range.length, nullptr);
    };
    text_ = std::ranges::all_of(text.runs(), isWhole) ? text : repaired(text);

    const std::lock_guard lock(fontMutex());
    Typesetter(*this, limits).run();
}

TypesetText::~TypesetText() {
    const std::lock_guard lock(fontMutex());
    glyphs_.clear();
}

std::shared_ptr<const TypesetText> TypesetText::shared(NSAttributedString text, Limits limits) {
    SharedKey key{std::move(text), limits.size, limits.maximumNumberOfLines,
                  DeviceProfile::current()->layoutDirection};
    SharedTypesettings& typesettings = sharedTypesettings();
    if (auto found = typesettings.find(key))
        return std::move(*found);
    // Two threads that miss at once both typeset, alike, and the later one's is kept.
    auto typeset = std::make_shared<const TypesetText>(key.text, limits);
    typesettings.insert(key, typeset);
    return typeset;
}

size_t TypesetText::sharedCount() {
    return sharedTypesettings().count();
}

bool TypesetText::isTruncated() const {
    return !lines_.empty() &&
           (lines_.back().hasEllipsis || lines_.back().range.end() < text_.string().size());
}

void TypesetText::draw(CGContext& context, CGRect rect, UIColor color) const {
    const CGRect visible = context.clipBounds().offsetBy(-rect.minX(), -rect.minY());
    // Accents and fallback fonts reach outside their line.
    const auto isAbove = [&](const Line& line) { return 2 * line.bottom - line.top < visible.minY(); };
    const auto isBelow = [&](const Line& line) { return 2 * line.top - line.bottom > visible.maxY(); };

    const std::lock_guard lock(fontMutex());
    const CGContext::SavedState saved(context);
    cairo_t* cairo = cairoOf(context);
    setSource(cairo, color);
    for (auto line = std::ranges::partition_point(lines_, isAbove); line != lines_.end() && !isBelow(*line);
         ++line) {
        const Glyphs& glyphs = glyphs_[static_cast<size_t>(line - lines_.begin())];
        cairo_move_to(cairo, rect.minX() + line->rect(rect.width()).minX() + glyphs.shift,
                      rect.minY() + line->baseline);
        pango_cairo_show_layout_line(cairo, glyphs.line);
    }
    cairo_new_path(cairo);
}

std::optional<size_t> TypesetText::indexAt(CGPoint point, CGFloat textWidth) const {
    const auto line =
        std::ranges::partition_point(lines_, [&](const Line& line) { return line.bottom <= point.y; });
    if (line == lines_.end() || !line->rect(textWidth).contains(point))
        return std::nullopt;
    const Glyphs& glyphs = glyphs_[static_cast<size_t>(line - lines_.begin())];
    const CGFloat x = point.x - line->rect(textWidth).minX() - glyphs.shift;
    int index = 0;
    const std::lock_guard lock(fontMutex());
    pango_layout_line_x_to_index(glyphs.line, pango_units_from_double(x), &index, nullptr);
    return std::min(glyphs.offset + static_cast<size_t>(index), line->range.end() - 1);
}

} // namespace platform
