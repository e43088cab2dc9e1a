#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Graphics/UIFont.h"

namespace platform {

class UIView;

/// The facts that aligning a text view on baselines needs, asked the same way of labels, button titles and
/// text views. Each of those answers for itself, so a subclass that overrides one answer is heard wherever
/// the view is asked through this interface, and by the view's own answers that build on it.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// The view whose frame holds the text.
    virtual UIView& renderingView() = 0;
    /// `value` grown as the font the text is shown in.
    virtual CGFloat scaledValue(CGFloat value) const = 0;
    virtual UIFont tallestFont() const = 0;
    virtual void setTallestFont(const UIFont& font) = 0;
    /// How far the text area lies inside `bounds`.
    virtual UIEdgeInsets textInset(CGRect bounds) const = 0;
    virtual CGFloat firstBaselineOffsetFromTop() const = 0;
    virtual CGFloat lastBaselineOffsetFromBottom() const = 0;
    virtual int measuredNumberOfLines() const = 0;
    /// 0 is no limit.
    virtual int maximumNumberOfLines() const = 0;
    virtual void setMaximumNumberOfLines(int count) = 0;
};

} // namespace platform
