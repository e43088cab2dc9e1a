#pragma once

#include "CorvelUI/Components/Text/TextLabelProperties.h"
#include "Platform/Graphics/TypesetText.h"

#include <memory>

namespace corvel::Text::Drawing {

/// What stands for an unlimited dimension: far beyond any screen, yet leaving room to add and subtract.
inline constexpr CGFloat unlimitedLength = greatestFiniteLength / 3;

enum class StringDrawingOptions : long { usesLineFragmentOrigin = 1 };

/// A measured text: the styled string, its layout (kept so that drawing does not lay it out again), the
/// pixel-rounded size it needs, its baselines and its line count.
struct Context {
    /// Measures `text` within `allowedSize`, where a dimension that is not positive, is the no-limit sentinel
    /// or is huge means no limit. A uniform attributor needs `uniformTextAttributes`, the dictionary of its
    /// attributes. Any thread.
    static Context measured(const std::string& text, const LabelProperties& labelProperties,
                            CGSize allowedSize, CGFloat displayScale,
                            const TextAttributes* uniformTextAttributes);

    /// Compares everything but the layout, which a new measurement of the same text replaces.
    bool operator==(const Context& other) const;
    long hash() const;

    AttributedString attributedString;
    std::shared_ptr<const TypesetText> stringDrawingContext;
    StringDrawingOptions stringDrawingOptions = StringDrawingOptions::usesLineFragmentOrigin;
    CGSize boundingSize;
    CGFloat firstBaselineOffsetFromTop = 0;
    CGFloat lastBaselineOffsetFromBottom = 0;
    int numberOfLineFragments = 0;
    CGFloat displayScale = 1;
};

} // namespace corvel::Text::Drawing
