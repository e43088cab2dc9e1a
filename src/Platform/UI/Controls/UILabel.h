#pragma once

#include "Platform/Graphics/TypesetText.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

/// Shows a text, centred vertically. Takes no touches.
///
/// The label's font, colour, alignment and line-break mode hold wherever the text has no attributes of its
/// own. Natural alignment is the leading side of the label.
class UILabel : public UIView, public TextLayout {
public:
    using UIView::UIView;

    const std::string& text() const { return text_.string(); }
    void setText(std::string_view text) { setAttributedText(NSAttributedString(text)); }
    const NSAttributedString& attributedText() const { return text_; }
    void setAttributedText(NSAttributedString text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);

    /// The colour that is drawn with, which is the tint while the label follows it.
    UIColor textColor() const { return followsTintColor_ ? tintColor() : textColor_; }
    void setTextColor(UIColor color);
    void _setTextColorFollowsTintColor(bool follows);

    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);

    /// 0 is no limit.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int count);

    /// Whether a single line that is too wide shows in a smaller font, down to `minimumScaleFactor` of its
    /// size, before it is cut short. Only the label's own font shrinks, not fonts that the text carries.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    /// Half size, so that a shrunken line stays readable.
    static constexpr CGFloat minimumScaleFactor = 0.5;

    /// Of the text as it lies in the present bounds.
    CGFloat _firstBaselineOffsetFromTop() const;
    CGFloat _baselineOffsetFromBottom() const;

    // Text layout: the label's own font, baselines and line limit, with no inset.
    UIView& renderingView() override { return *this; }
    CGFloat scaledValue(CGFloat value) const override { return font()._scaledValueForValue(value); }
    UIFont tallestFont() const override { return font(); }
    void setTallestFont(const UIFont& font) override { setFont(font); }
    UIEdgeInsets textInset(CGRect) const override { return {}; }
    CGFloat firstBaselineOffsetFromTop() const override { return _firstBaselineOffsetFromTop(); }
    CGFloat lastBaselineOffsetFromBottom() const override { return _baselineOffsetFromBottom(); }
    /// The baseline-to-baseline steps that fit between the first and the last baseline, and the first line.
    int measuredNumberOfLines() const override;
    int maximumNumberOfLines() const override { return numberOfLines(); }
    void setMaximumNumberOfLines(int count) override { setNumberOfLines(count); }

    /// A single line takes its whole width, whatever is offered. The height offered is no limit.
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override { return sizeThatFits({}); }
    bool intrinsicHeightDependsOnWidth() const override { return numberOfLines_ != 1; }
    std::optional<Baselines> contentBaselines() const override;

protected:
    void init() override;
    void drawRect(CGContext& context, CGRect rect) override;
    void boundsDidChange(CGRect previous) override;
    void tintColorDidChange() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    /// The latest typesetting for one purpose, and the size that it was for. Labels that show the same text
    /// alike share it: a screen made anew shows the texts that the last one showed.
    struct Typeset {
        CGSize limit;
        CGFloat fontScale = 1;
        std::shared_ptr<const TypesetText> text;
    };

    template <class T>
    void changeTypesetting(T& field, T value);
    void typesettingDidChange();
    NSTextAlignment resolvedAlignment() const;
    const TypesetText& typeset(Typeset& cache, CGSize limit, CGFloat fontScale = 1) const;
    /// How much the font shrinks to fit the present width.
    CGFloat shrinkingScale() const;
    const TypesetText& naturalText() const { return typeset(natural_, {}); }
    const TypesetText& shownText() const;
    Baselines baselinesOf(const TypesetText& text) const;

    NSAttributedString text_;
    UIFont font_;
    UIColor textColor_ = UIColor::black();
    bool followsTintColor_ = false;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    int numberOfLines_ = 1;
    bool adjustsFontSizeToFitWidth_ = false;
    mutable Typeset natural_, fitted_, shown_;
};

} // namespace platform
