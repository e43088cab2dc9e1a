#include "CorvelUI/Components/Text/TextLayout.h"

#include "CorvelUI/Utilities/Geometry/Rounding.h"

#include <cmath>

namespace corvel {
namespace {

class LabelTextLayout : public TextLayout {
public:
    explicit LabelTextLayout(UILabel& label) : label_(label) {}

    UIView& renderingView() const override { return label_; }
    CGFloat scaledValue(CGFloat value) const override {
        return VTU_scaledValueForValue(label_.font(), value);
    }
    UIFont tallestFont() const override { return label_.font(); }
    void setTallestFont(const UIFont& font) override { label_.setFont(font); }
    UIEdgeInsets textInset(CGRect) const override { return {}; }
    CGFloat firstBaselineOffsetFromTop() const override { return label_._firstBaselineOffsetFromTop(); }
    CGFloat lastBaselineOffsetFromBottom() const override { return label_._baselineOffsetFromBottom(); }

    /// The baseline-to-baseline steps that fit between the first and the last baseline, and the first line.
    int measuredNumberOfLines() const override {
        const CGFloat lineHeight = tallestFont().lineHeight();
        const CGFloat steps = std::round(
            (label_.bounds().height() - firstBaselineOffsetFromTop() - lastBaselineOffsetFromBottom()) /
            lineHeight);
        return std::max(0, static_cast<int>(std::isfinite(steps) ? steps : 0)) + 1;
    }

    int maximumNumberOfLines() const override { return label_.numberOfLines(); }
    void setMaximumNumberOfLines(int count) override { label_.setNumberOfLines(count); }

private:
    UILabel& label_;
};

class ButtonTextLayout : public TextLayout {
public:
    explicit ButtonTextLayout(UIButton& button) : button_(button) {}

    UIView& renderingView() const override { return button_; }
    CGFloat scaledValue(CGFloat value) const override {
        return title() ? title()->scaledValue(value) : value;
    }
    UIFont tallestFont() const override {
        return title() ? title()->tallestFont() : UIFont::preferredFont(UIFontTextStyle::body);
    }
    void setTallestFont(const UIFont& font) override {
        if (title())
            title()->setTallestFont(font);
    }
    UIEdgeInsets textInset(CGRect bounds) const override {
        const CGRect titleRect = button_.titleRectForContentRect(button_.contentRectForBounds(bounds));
        return {titleRect.minY() - bounds.minY(), titleRect.minX() - bounds.minX(),
                bounds.maxY() - titleRect.maxY(), bounds.maxX() - titleRect.maxX()};
    }
    CGFloat firstBaselineOffsetFromTop() const override {
        return title() ? title()->firstBaselineOffsetFromTop() : 0;
    }
    CGFloat lastBaselineOffsetFromBottom() const override {
        return title() ? title()->lastBaselineOffsetFromBottom() : 0;
    }
    int measuredNumberOfLines() const override { return title() ? title()->measuredNumberOfLines() : 0; }
    int maximumNumberOfLines() const override { return title() ? title()->maximumNumberOfLines() : 0; }
    void setMaximumNumberOfLines(int count) override {
        if (title())
            title()->setMaximumNumberOfLines(count);
    }

private:
    /// The title label's answers, when the button has one.
    const std::unique_ptr<TextLayout>& title() const {
        if (!title_ && button_.titleLabel())
            title_ = textLayout(*button_.titleLabel());
        return title_;
    }

    UIButton& button_;
    mutable std::unique_ptr<TextLayout> title_;
};

class TextViewTextLayout : public TextLayout {
public:
    explicit TextViewTextLayout(UITextView& textView) : textView_(textView) {}

    UIView& renderingView() const override { return textView_; }
    CGFloat scaledValue(CGFloat value) const override {
        return textView_.font() ? VTU_scaledValueForValue(*textView_.font(), value) : value;
    }
    UIFont tallestFont() const override {
        return textView_.font().value_or(UIFont::preferredFont(UIFontTextStyle::body));
    }
    void setTallestFont(const UIFont& font) override { textView_.setFont(font); }
    UIEdgeInsets textInset(CGRect) const override {
        UIEdgeInsets insets = textView_.textContainerInset();
        insets.left += textView_.lineFragmentPadding();
        return insets;
    }
    CGFloat firstBaselineOffsetFromTop() const override {
        const std::optional<UIFont>& font = textView_.font();
        return font ? font->lineHeight() + font->descender() : 0;
    }

    /// From the last line that holds text to the bottom of the text area inside the container inset.
    CGFloat lastBaselineOffsetFromBottom() const override {
        const std::vector<TypesetText::Line>& lines = textView_.typesetText().lines();
        if (lines.empty())
            return 0;
        const UIEdgeInsets inset = textView_.textContainerInset();
        const CGFloat value = textView_.bounds().maxY() - (inset.top + lines.back().baseline) - inset.bottom;
        return roundValue(value, safeDisplayScale(textView_.traitCollection()));
    }

    int measuredNumberOfLines() const override {
        return static_cast<int>(textView_.typesetText().lines().size());
    }
    int maximumNumberOfLines() const override { return textView_.maximumNumberOfLines(); }
    void setMaximumNumberOfLines(int count) override { textView_.setMaximumNumberOfLines(count); }

private:
    UITextView& textView_;
};

} // namespace

std::unique_ptr<TextLayout> textLayout(UILabel& label) {
    return std::make_unique<LabelTextLayout>(label);
}

std::unique_ptr<TextLayout> textLayout(UIButton& button) {
    return std::make_unique<ButtonTextLayout>(button);
}

std::unique_ptr<TextLayout> textLayout(UITextView& textView) {
    return std::make_unique<TextViewTextLayout>(textView);
}

// The text is laid out afresh in a container of the bounds' own size, so the container insets take no room
// from it: a line counts as cut off only when it does not fit the whole height of the view.
bool isTruncated(const UITextView& textView) {
    const CGSize container = textView.bounds().size;
    const TypesetText& text = textView.typesetTextInContainer(container.width);
    if (text.lines().empty())
        return false;
    return text.isTruncated() || text.lines().back().bottom > container.height + 0x1p-23;
}

} // namespace corvel
