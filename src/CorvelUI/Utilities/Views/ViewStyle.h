#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

// The looks of a view's layer, as values.

struct Shadow {
    UIColor color;
    CGFloat opacity = 0;
    CGFloat radius = 0;
    CGSize offset;

    /// Scales the opacity and the radius; the offset stays.
    Shadow scaled(CGFloat factor) const;

    bool operator==(const Shadow&) const = default;
};

struct Border {
    UIColor color;
    CGFloat width = 0;

    bool operator==(const Border&) const = default;
};

Shadow shadow(const UIView& view);
void setShadow(UIView& view, const Shadow& shadow);

/// Whether the shadow has the shape of the bounds, not of the contents.
bool shadowPathIsBounds(const UIView& view);
void setShadowPathIsBounds(UIView& view, bool isBounds);

Border border(const UIView& view);
void setBorder(UIView& view, const Border& border);

CGFloat cornerRadius(const UIView& view);
void setCornerRadius(UIView& view, CGFloat radius);

} // namespace corvel
