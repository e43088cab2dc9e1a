/*
 * Draws and measures one text through up to three cached typesettings: one without limits, one
 * wrapped to a width for measuring, and one for the present bounds. Setters that affect the lines
 * drop all three and ask for new measuring and drawing, while a colour only asks for drawing. The
 * const measuring and drawing methods fill the caches again when they need them. Baselines are
 * worked out from the label's middle, and drawing goes by the same figures as layout, so the text
 * lies where layout expects it.
 */
#include "Platform/UI/Controls/UILabel.h"

#include <algorithm>
#include <cmath>

namespace platform {

void UILabel::init() {
    UIView::init();
    setUserInteractionEnabled(false);
    typesettingDidChange();
}

template <class T>
void UILabel::changeTypesetting(T& field, T value) {
    // An equal value leaves the caches and the layout alone.
    if (field == value)
        return;
    field = std::move(value);
    typesettingDidChange();
}

void UILabel::typesettingDidChange() {
    // A null text marks a cache as stale, which typeset() checks before it compares anything else.
    natural_.text = nullptr;
    fitted_.text = nullptr;
    shown_.text = nullptr;
    // While the size animates, the text keeps to its side instead of stretching.
    const NSTextAlignment alignment = resolvedAlignment();
    setContentMode(alignment == NSTextAlignment::center  ? UIViewContentMode::center
                   : alignment == NSTextAlignment::right ? UIViewContentMode::right
                                                         : UIViewContentMode::left);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setAttributedText(NSAttributedString text) {
    changeTypesetting(text_, std::move(text));
}

void UILabel::setFont(const UIFont& font) {
    changeTypesetting(font_, font);
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    // The text's own paragraphs take the new alignment too, or a styled text would keep its own.
    changeTypesetting(text_, text_.changingAttributes([&](TextAttributes& own) {
        if (own.paragraphStyle)
            own.paragraphStyle->alignment = alignment;
    }));
    changeTypesetting(alignment_, alignment);
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    changeTypesetting(lineBreakMode_, mode);
}

void UILabel::setNumberOfLines(int count) {
    changeTypesetting(numberOfLines_, count);
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
    changeTypesetting(adjustsFontSizeToFitWidth_, adjusts);
}

void UILabel::setTextColor(UIColor color) {
    // The exchange stores the new colour and yields the old one, so only a real change redraws.
    if (std::exchange(textColor_, color) != color)
        setNeedsDisplay();
}

void UILabel::_setTextColorFollowsTintColor(bool follows) {
    if (std::exchange(followsTintColor_, follows) != follows)
        setNeedsDisplay();
}

NSTextAlignment UILabel::resolvedAlignment() const {
    if (alignment_ != NSTextAlignment::natural)
        return alignment_;
    return isRightToLeft() ? NSTextAlignment::right : NSTextAlignment::left;
}

const TypesetText& UILabel::typeset(Typeset& cache, CGSize limit, CGFloat fontScale) const {
    // Only the limit and the scale are compared. Whatever else shapes the lines, such as font,
    // alignment, line count or layout direction, clears the caches when it changes. The reference
    // returned is sure to hold only until the same cache is cleared or filled again.
    if (!cache.text || cache.limit != limit || cache.fontScale != fontScale) {
        UIFont font = font_;
        font.pointSize *= fontScale;
        const TextAttributes defaults{
            .font = font, .paragraphStyle = NSParagraphStyle{resolvedAlignment(), lineBreakMode_}};
        NSAttributedString styled =
            text_.changingAttributes([&](TextAttributes& own) { own = own.withDefaults(defaults); });
        cache = {limit, fontScale,
                 TypesetText::shared(std::move(styled), TypesetText::Limits{limit, numberOfLines_})};
    }
    return *cache.text;
}

const TypesetText& UILabel::shownText() const {
    // The unlimited typesetting is used again whenever it fits. With a limit of one line the width
    // alone decides, so a label that is too low does not cause another typesetting.
    const CGSize natural = naturalText().size();
    const bool fitsAsItIs =
        natural.width <= bounds().width() && (numberOfLines_ == 1 || natural.height <= bounds().height());
    return fitsAsItIs ? naturalText() : typeset(shown_, bounds().size, shrinkingScale());
}

CGFloat UILabel::shrinkingScale() const {
    const CGFloat natural = naturalText().size().width;
    if (!adjustsFontSizeToFitWidth_ || numberOfLines_ != 1 || natural <= bounds().width() || natural <= 0)
        return 1;
    return std::max(minimumScaleFactor, bounds().width() / natural);
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    // A width of 0 counts as no offer, which is how intrinsicContentSize() gets the natural size.
    const bool wraps = numberOfLines_ != 1 && size.width > 0 && size.width < naturalText().size().width;
    const CGSize exact = (wraps ? typeset(fitted_, {size.width, 0}) : naturalText()).size();
    return {ceilToScale(exact.width, 0), ceilToScale(exact.height, 0)};
}

/// The baselines fall on pixels when the text has the height it asks for.
UIView::Baselines UILabel::baselinesOf(const TypesetText& text) const {
    if (text.lines().empty())
        return {0, 0};
    // Offsets count from the label's middle, upwards negative. Two lines with a height of 40 and
    // baselines at 15 and 35 give a top of -20, a first baseline at -5 and a last one at 15.
    const CGFloat top = -ceilToScale(text.size().height, 0) / 2;
    const CGFloat first = top + roundToScale(text.firstBaseline(), 0);
    return {first, first + roundToScale(text.lastBaseline() - text.firstBaseline(), 0)};
}

std::optional<UIView::Baselines> UILabel::contentBaselines() const {
    // The test is that of sizeThatFits(), made with the present width, so the answer changes with
    // the width once lines may wrap.
    const bool wraps =
        numberOfLines_ != 1 && bounds().width() > 0 && bounds().width() < naturalText().size().width;
    return baselinesOf(wraps ? typeset(fitted_, {bounds().width(), 0}) : naturalText());
}

CGFloat UILabel::_firstBaselineOffsetFromTop() const {
    // Half the height turns an offset from the middle into one from the top: in a height of 30, a
    // baseline 5 below the middle is 20 from the top.
    return roundToScale(bounds().height() / 2 + baselinesOf(shownText()).first, 0);
}

CGFloat UILabel::_baselineOffsetFromBottom() const {
    return bounds().height() - roundToScale(bounds().height() / 2 + baselinesOf(shownText()).last, 0);
}

int UILabel::measuredNumberOfLines() const {
    // Through the answers above, so that a subclass's own baselines or font count.
    const CGFloat steps =
        std::round((bounds().height() - firstBaselineOffsetFromTop() - lastBaselineOffsetFromBottom()) /
                   tallestFont().lineHeight());
    // With a height of 60, 15 above the first baseline, 5 below the last and a line height of 20,
    // there are 2 steps and so 3 lines. A line height of 0 gives no finite number, which must not
    // be cast to int, and counts as no steps.
    return std::max(0, static_cast<int>(std::isfinite(steps) ? steps : 0)) + 1;
}

void UILabel::drawRect(CGContext& context, CGRect) {
    const TypesetText& text = shownText();
    // Shifts the text so that its own first baseline lands on the rounded offset that layout is
    // told.
    text.draw(context, bounds().offsetBy(0, _firstBaselineOffsetFromTop() - text.firstBaseline()),
              textColor());
}

void UILabel::boundsDidChange(CGRect previous) {
    if (bounds().size != previous.size)
        setNeedsDisplay();
    if (bounds().width() != previous.width() && numberOfLines_ != 1)
        invalidateIntrinsicContentSize(); // The baselines have moved.
}

void UILabel::tintColorDidChange() {
    if (followsTintColor_)
        setNeedsDisplay();
}

void UILabel::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    // Natural alignment turns with the layout direction and is part of the cached typesettings.
    if (!previous || previous->layoutDirection != traitCollection().layoutDirection)
        typesettingDidChange();
}

} // namespace platform
