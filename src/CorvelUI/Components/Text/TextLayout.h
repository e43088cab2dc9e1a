#pragma once

#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Scrolling/UITextView.h"

namespace corvel {

/// The facts that aligning a platform text view on baselines needs, asked the same way of labels, button
/// titles and text views.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// The view whose frame holds the text.
    virtual UIView& renderingView() const = 0;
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

/// Each answers for a view that must outlive it.
std::unique_ptr<TextLayout> textLayout(UILabel& label);
std::unique_ptr<TextLayout> textLayout(UIButton& button);
std::unique_ptr<TextLayout> textLayout(UITextView& textView);

/// Whether the text of `textView` does not fit its bounds, being cut by its line limit or running below.
bool isTruncated(const UITextView& textView);

/// A font descriptor with the baseline offsets wanted at its default size, scaled on every read.
struct FontDescriptorBaselineProperties {
    CGFloat scaledDefaultFirstBaselineOffsetFromTop() const {
        return fontDescriptor.scaledValueForValue(defaultFirstBaselineOffsetFromTop);
    }
    CGFloat scaledDefaultLastBaselineOffsetFromBottom() const {
        return fontDescriptor.scaledValueForValue(defaultLastBaselineOffsetFromBottom);
    }

    VTUFontDescriptor fontDescriptor;
    CGFloat defaultFirstBaselineOffsetFromTop = 0;
    CGFloat defaultLastBaselineOffsetFromBottom = 0;
};

/// A view that measures its texts through a cache its owner hands it.
class TextCaching {
public:
    virtual ~TextCaching() = default;

    virtual const Ref<Text::Drawing::Cache>& textDrawingCache() const = 0;
    virtual void setTextDrawingCache(Ref<Text::Drawing::Cache> cache) = 0;
};

} // namespace corvel
