#pragma once

#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Scrolling/UITextView.h"

namespace corvel {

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
