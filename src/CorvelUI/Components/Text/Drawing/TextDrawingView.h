#pragma once

#include "CorvelUI/Components/Text/TextDrawingContext.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel::Text::Drawing {

/// Draws one measured text, without laying it out again: its box centred vertically in the bounds and placed
/// across them by its paragraph alignment, on the pixel grid. Clear, and takes no touches.
class View : public UIView {
public:
    explicit View(CGRect frame = {});

    /// As drawn, after its capitalisation; none without a context.
    std::optional<std::string> text() const;

    const std::optional<Context>& textDrawingContext() const { return textDrawingContext_; }
    /// Draws again only when the new context differs in value.
    void setTextDrawingContext(std::optional<Context> context);

    /// Of the drawn text, in the present bounds; 0 without a context.
    CGFloat firstBaselineOffsetFromTop() const;
    CGFloat lastBaselineOffsetFromBottom() const;

    bool isDisabled() const { return isDisabled_; }
    /// Dims the view while it is disabled.
    void setIsDisabled(bool disabled);

    /// A new text fades in with the other changes of an animation.
    bool _shouldAnimatePropertyWithKey(std::string_view key) const override;

protected:
    void init() override;
    void drawRect(CGContext& context, CGRect rect) override;

private:
    CGRect drawingRect(const Context& context) const;

    bool isDisabled_ = false;
    std::optional<Context> textDrawingContext_;
};

} // namespace corvel::Text::Drawing
