/*
 * Paints one measured text inside the view's bounds and reports its baselines. Setting a different
 * context asks for a redraw; drawing and both baselines place the box through the same function,
 * so they agree as long as the bounds stay the same. Nothing is measured here: box size, lines and
 * baseline offsets come ready in the context.
 */
#include "CorvelUI/Components/Text/Drawing/TextDrawingView.h"

#include "CorvelUI/Utilities/Geometry/Placement.h"

namespace corvel::Text::Drawing {
namespace {

/// A complex text is placed by the paragraph style of its last run, so that the end of the text decides.
std::optional<NSTextAlignment> paragraphAlignment(const AttributedString& string) {
    if (const AttributedString::Uniform* uniform = string.uniformString()) {
        const auto& style = uniform->uniformTextAttributes.paragraphStyle;
        return style ? std::optional(style->alignment) : std::nullopt;
    }
    const NSAttributedString& text = *string.complexString();
    // `back()` on an empty list is undefined, so a text without runs answers none first.
    if (text.runs().empty())
        return std::nullopt;
    const auto& style = text.runs().back().attributes.paragraphStyle;
    return style ? std::optional(style->alignment) : std::nullopt;
}

} // namespace

View::View(CGRect frame) : UIView(frame) {}

void View::init() {
    UIView::init();
    setBackgroundColor(UIColor::clear());
    setUserInteractionEnabled(false);
}

std::optional<std::string> View::text() const {
    return textDrawingContext_ ? std::optional(textDrawingContext_->attributedString.string()) : std::nullopt;
}

void View::setTextDrawingContext(std::optional<Context> context) {
    if (!context && !textDrawingContext_)
        return;
    if (context && textDrawingContext_ && *context == *textDrawingContext_)
        return;
    // Also reached when the context is taken away, so that the old text is cleared by the redraw.
    textDrawingContext_ = std::move(context);
    setNeedsDisplay();
}

CGRect View::drawingRect(const Context& context) const {
    const CGRect bounds = this->bounds();
    const CGRect box{{}, context.boundingSize};
    // A text without a paragraph style is placed as left. In bounds of 100 by 40, a box of 60 by
    // 20 stands at y 10; right alignment then sets its x to 100 - 60 = 40.
    switch (paragraphAlignment(context.attributedString).value_or(NSTextAlignment::left)) {
    case NSTextAlignment::center:
        return centeringAlong(box, LayoutAxis::allAxes, bounds, context.displayScale);
    case NSTextAlignment::right: {
        CGRect placed = centeringAlong(box, LayoutAxis::vertical, bounds, context.displayScale);
        placed.origin.x = bounds.maxX() - placed.size.width;
        return placed;
    }
    case NSTextAlignment::left:
    case NSTextAlignment::justified:
    case NSTextAlignment::natural:
        break;
    }
    return centeringAlong(box, LayoutAxis::vertical, bounds, context.displayScale);
}

CGFloat View::firstBaselineOffsetFromTop() const {
    if (!textDrawingContext_)
        return 0;
    // With the box at y 10 and the first baseline 15 below its top, the answer is 25.
    return drawingRect(*textDrawingContext_).minY() + textDrawingContext_->firstBaselineOffsetFromTop;
}

CGFloat View::lastBaselineOffsetFromBottom() const {
    if (!textDrawingContext_)
        return 0;
    return (bounds().maxY() - drawingRect(*textDrawingContext_).maxY()) +
           textDrawingContext_->lastBaselineOffsetFromBottom;
}

void View::setIsDisabled(bool disabled) {
    // The alpha is written only when the state changes, so a repeated call leaves an alpha set
    // elsewhere alone.
    if (std::exchange(isDisabled_, disabled) != disabled)
        setAlpha(disabled ? UIInterfaceGetContentDisabledAlpha() : 1.0);
}

bool View::_shouldAnimatePropertyWithKey(std::string_view key) const {
    // `contents` is the layer property that holds the drawn image, which a redraw replaces.
    return UIView::_shouldAnimatePropertyWithKey(key) || key == "contents";
}

void View::drawRect(CGContext& context, CGRect) {
    if (!textDrawingContext_)
        return;
    // The text was broken into lines for the width it was allowed, but is drawn in its own box, where the
    // layout aligns each line again.
    textDrawingContext_->stringDrawingContext->draw(context, drawingRect(*textDrawingContext_));
}

} // namespace corvel::Text::Drawing
